pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

ButtonRow {
    id: tabs

    count: Slots.all.length

    Repeater {
        model: Slots.all

        TileButton {
            id: tab

            required property var modelData
            required property int index

            width: tabs.share
            tone: selected.shown ? Theme.skyTone : Theme.plainTone
            picture: "items/" + modelData.art + "5"
            caption: modelData.shelf
            action: "ArmoryManager.NavigateArmoryScreen"
            location: modelData.word + "Screen"

            SceneObject { id: selected; name: "ArmoryManager." + tab.modelData.word + "ScreenButtonActive" }
            Badge { objects: ["EquipmentManager.HaveNewItem" + (tab.index + 1)] }
        }
    }
}
