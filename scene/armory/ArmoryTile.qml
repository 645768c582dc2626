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
    Lock {
        // The rules keep the locks under the open tiles, and have none for the first.
        object: tile.tier > 1 ? tile.object + "Locked" : ""
        visible: !unlocked.shown && (shown || tile.tier === 1)
        text: "Stage\n" + (100 * tile.tier + 1)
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
