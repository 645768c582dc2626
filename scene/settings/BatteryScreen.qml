import QtQuick
import Evermarch

// A dark screen behind which the fight goes on. Only its readings are drawn anew, once a second.
FullScreen {
    id: screen

    readonly property int framesPerReading: 60
    property int frames: 0
    property var reading: ({})

    function read() {
        reading = { stage: stage.text, coins: coins.text, coin: coin.icon, level: level.text, fallen: !hero.shown }
    }

    Component.onCompleted: read()

    Connections {
        target: Game
        function onFrameDone() {
            if (++screen.frames % screen.framesPerReading === 0)
                screen.read()
        }
    }
    SceneObject { id: stage; name: "StageManager.stageText" }
    SceneObject { id: coins; name: "Controller.coinsText" }
    SceneObject { id: level; name: "ExpSystem.playerLevelText" }
    SceneObject { id: hero; name: "Controller.PlayerHome" }
    CoinTier { id: coin; set: "Header" }

    Rectangle { anchors.fill: parent; color: Theme.night }
    Picture { y: 200; width: parent.width; height: 720; source: "places/night" }
    Column {
        y: 960
        width: parent.width
        spacing: 28

        Label { width: parent.width; size: Theme.hugeText; color: Theme.off; text: "Stage " + screen.reading.stage }
        Amount {
            anchors.horizontalCenter: parent.horizontalCenter
            size: Theme.largeText
            color: Theme.off
            icon: screen.reading.coin ?? ""
            text: screen.reading.coins ?? ""
        }
        Amount {
            anchors.horizontalCenter: parent.horizontalCenter
            size: Theme.largeText
            color: Theme.off
            icon: "icons/exp"
            text: "Level " + screen.reading.level
        }
        Label {
            width: parent.width
            height: 140
            color: screen.reading.fallen ? Theme.danger : Theme.off
            text: screen.reading.fallen ? "Your hero has fallen." : "Your hero fights on."
        }
    }
    Amount {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1680
        color: Theme.off
        icon: "icons/battery"
        text: "Saving battery. Tap to return."
    }
    Tappable { anchors.fill: parent; location: "Home"; name: "Leave the battery saver"; closes: true }
}
