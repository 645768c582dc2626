import QtQuick
import Evermarch

// The layer of the hero that draws one slot's item, from the objects `before` + tier + `view`.
Picture {
    id: item

    // As in "helmet".
    required property string art
    property string before: art
    property string after
    required property string view
    // The pictures of the other two views swap a frame after the screens do, and the armory's,
    // which always show, bridge that gap.
    readonly property int tier: own.number || always.number

    anchors.fill: parent
    source: tier > 0 ? "hero/" + art + tier : ""

    OneOf { id: own; names: Game.family("EquipmentManager." + item.before, 10, item.after + item.view) }
    OneOf { id: always; names: Game.family("EquipmentManager." + item.before, 10, item.after + "Arm") }
}
