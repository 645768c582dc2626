pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// One item on the shelf, or its lock until the stage is reached.
Item {
    id: tile

    required property var slot
    required property int tier
    readonly property string object: "ArmoryManager.Armory" + slot.word + "_" + tier

    width: 176
    height: 176

    SceneObject { id: unlocked; name: tile.object }
    Shown {
        id: lock
        anchors.fill: parent
        // The rules keep the locks under the open tiles, and have none for the first.
        object: tile.tier > 1 ? tile.object + "Locked" : ""
        visible: !unlocked.shown && (shown || tile.tier === 1)

        // A glimpse of what is to come, built only while it shows.
        BuiltWhile {
            when: lock.visible

            Item {
                anchors.fill: parent

                Tile { color: Theme.frameShade }
                Icon {
                    x: 28
                    y: 12
                    size: 120
                    opacity: 0.7
                    source: "items/" + tile.slot.art + tile.tier
                }
                Icon { x: 116; y: 10; size: 48; source: "icons/lock" }
                Label { x: 8; y: 84; width: 160; size: Theme.smallText; text: "Stage\n" + (100 * tile.tier + 1) }
            }
        }
    }
    Tappable {
        id: button
        anchors.fill: parent
        visible: unlocked.shown
        action: "ArmoryManager." + tile.slot.word + tile.tier + "InfoScreen"
        name: tile.slot.shelf + ", tier " + tile.tier

        ItemFrame {
            y: button.containsPress ? 8 : 0
            colors: tile.slot.word + tile.tier + "ArmoryBG"
            art: tile.slot.art
            tier: tile.tier

            ItemMark { object: "EquipmentManager.transmogIcon" + tile.slot.word + tile.tier }
            ItemMark { x: 114; y: 114; icon: "icons/check"; object: tile.object + "Active" }
        }
    }
}
