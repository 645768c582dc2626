import QtQuick
import Evermarch

// The framed item that is equipped in `slot`, one of `Slots.all`.
ItemFrame {
    id: item

    required property var slot

    art: slot.art
    tier: icons.number

    OneOf { id: icons; names: Game.family("EquipmentManager." + item.slot.lower, 10) }
}
