import QtQuick
import Evermarch

// One slot on the hero screen: its item, the transmog that it wears instead, and the item's name.
Board {
    id: card

    // One of `Slots.all`, and its place among them.
    required property var modelData
    required property int index
    readonly property string prefix: "EquipmentManager." + modelData.lower

    width: 252
    height: 268

    EquippedItem { x: 38; y: -52; slot: card.modelData; colors: card.modelData.word + "BG" }
    Shown {
        x: 176
        y: -60
        object: "EquipmentManager.transmog" + card.modelData.infix + "IconChar"

        OneOf { id: worn; names: Game.family("EquipmentManager.transmogIcon" + card.modelData.word, 10) }
        Tile { width: 80; height: 80; radius: 40; color: worn.number > 0 ? Theme.gem : Theme.offShade }
        Icon {
            x: 10
            y: 10
            size: 60
            source: worn.number > 0 ? "items/" + card.modelData.art + worn.number : "icons/transmog"
        }
    }
    Label {
        x: 6
        y: 156
        width: card.width - 12
        height: 48
        // The weapon's name always shows.
        visible: card.index === 0 || named.shown
        size: Theme.smallText
        color: rank.color
        object: card.prefix + "NameText"

        SceneObject { id: named; name: card.index > 0 ? card.prefix + "Name" : "" }
        RankColor { id: rank; before: "ItemName"; after: card.index > 0 ? card.index + 1 : "" }
    }
    HeroItemStatus { slot: card.modelData }
}
