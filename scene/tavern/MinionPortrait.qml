import QtQuick
import Evermarch

// A `picture` on the minion's colour, in the frame of his rank.
Item {
    id: portrait

    required property var minion
    // What follows the rank in the names of the frames.
    property string copy
    property alias picture: art.source
    property bool hired: true

    width: 216
    height: width

    OneOf { id: rank; names: Game.variants(portrait.minion.upper, Ranks.words, portrait.copy) }
    Plate {
        anchors { fill: parent; margins: 16 }
        color: portrait.hired ? [Theme.sky, Theme.danger, Theme.go, Theme.gem][portrait.minion.number - 1] : Theme.off
    }
    Picture { id: art; anchors { fill: parent; margins: 16 } source: portrait.minion.art }
    Picture {
        anchors.fill: parent
        source: "minions/frame-" + Ranks.pictures[Math.max(0, rank.number - 1)]
    }
}
