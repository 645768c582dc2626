import QtQuick
import Evermarch

// The equipped item of one slot, as the hero screen opens it.
Popup {
    id: popup

    required property var slot

    title: slot.stat + " boost"
    closeTo: "Charakter"

    ItemCard {
        panel: "current" + popup.slot.infix + "CharScreen"
        heading: "Equipped"

        EquippedFrame { slot: popup.slot }
    }
    InkLabel { width: parent.width; align: Qt.AlignHCenter; text: "The next level adds" }
    Fact {
        caption: "While equipped"
        icon: popup.slot.icon
        object: "ArmoryManager." + popup.slot.lower + "CharScreenEquipToGetText"
    }
    Fact {
        caption: "Passive"
        icon: popup.slot.icon
        object: "ArmoryManager." + popup.slot.lower + "CharScreenUnEquipToGetText"
    }
    Footnote {
        text: "Once the soul harvester is built, the souls of every kill level up your equipped items."
    }
}
