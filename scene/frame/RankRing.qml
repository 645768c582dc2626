import QtQuick
import Evermarch

// The hero's level in the frame of its rank.
Icon {
    id: ring

    readonly property int step: Math.max(0, frame.number - 1)

    size: 184
    source: "ranks/" + Ranks.pictures[Math.floor(step / 4)] + step % 4

    OneOf {
        id: frame
        names: Array.from({ length: 16 }, (_, step) =>
            "ExpSystem." + Ranks.words[Math.floor(step / 4)] + "Image" + step % 4 + "Stars")
    }
    Label {
        anchors.centerIn: parent
        width: ring.size * 0.6
        size: ring.size / 3
        outline: 0
        object: "ExpSystem.playerLevelText"
    }
}
