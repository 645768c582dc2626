import QtQuick
import Evermarch

// The slot's equipped item, with a mark while it has another item's look.
ItemFrame {
    id: frame

    required property var slot

    colors: slot.word + "ArmoryBG"
    art: slot.art
    tier: equipped.number

    OneOf { id: equipped; names: Game.family("EquipmentManager." + frame.slot.lower, 10, "Armory") }
    ItemMark { object: "EquipmentManager.transmog" + frame.slot.infix + "IconArm" }
}
