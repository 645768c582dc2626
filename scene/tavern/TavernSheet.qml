pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

Sheet {
    title: "Tavern"
    closeTo: "Festung"
    helpAction: "TaverneManager.NavigateTaverne"
    helpTo: "TaverneInfo"

    OneOf { id: chosen; names: Game.family("TaverneManager.Minion", Minions.all.length, "Screen") }

    Vista {
        picture: "places/tavern"

        Item {
            anchors.fill: parent
            visible: chosen.number === 0

            VistaPurse { icon: "icons/material"; object: "MauerManager.currentMaterialText" }
            VistaPurse { second: true; icon: "icons/gem"; object: "ReliktManager.gemsText" }
            VistaCaption { text: "Tap a minion to see his record." }
        }
        Repeater {
            model: Minions.all

            MinionRecord { required property var modelData; minion: modelData }
        }
    }
    Repeater {
        model: Minions.all

        MinionCard { required property var modelData; minion: modelData }
    }
}
