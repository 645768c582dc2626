pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// A tile for each choice of one part of the look, with the hero's head as it would then be.
Grid {
    id: grid

    // The property of `ChosenLook` that it chooses.
    required property string part
    // A list of `Looks`.
    required property var choices
    // What the numbered actions begin with.
    required property string actions
    readonly property int tileWidth: (width - (columns - 1) * spacing) / columns

    width: parent?.width ?? 0
    columns: 4
    spacing: Theme.gap

    ChosenLook { id: look }
    Repeater {
        model: grid.choices

        Button {
            id: tile

            required property var modelData
            required property int index
            readonly property bool chosen: look[grid.part] === index + 1

            function numberOf(part: string): int {
                return part === grid.part ? index + 1 : look[part]
            }

            width: grid.tileWidth
            height: head.height + 80
            tone: chosen ? Theme.skyTone : Theme.plainTone
            name: modelData.name
            action: "CharScreenManager." + grid.actions + (index + 1)

            Portrait {
                id: head
                anchors.horizontalCenter: parent.horizontalCenter
                y: 16
                width: Math.min(200, tile.width - 16)
                skin: tile.numberOf("skin")
                face: tile.numberOf("face")
                hairCut: tile.numberOf("hairCut")
                hairColor: tile.numberOf("hairColor")
            }
            Label {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
                size: Theme.smallText
                text: tile.name
            }
            Icon { anchors { right: parent.right; margins: 6 } y: 8; visible: tile.chosen; source: "icons/check" }
        }
    }
}
