import QtQuick
import Evermarch

// The viewed item over the equipped one, with the buttons that equip it and wear its look.
Sheet {
    id: sheet

    required property var slot

    // A rebirth locks the item again, and may come while this is still open behind other screens.
    visible: viewed.number > 0
    title: slot.stat + " boost"
    closeAction: "ArmoryManager.NavigateArmoryScreen"
    closeTo: slot.word + "Screen"

    OneOf { id: viewed; names: Game.family("ArmoryManager.Armory" + sheet.slot.word + "_", 10, "Viewed") }
    SceneObject { id: other; name: "ArmoryManager.CurrentItem" + sheet.slot.infix }
    SceneObject { id: hasItem; name: "ArmoryManager.NoActive" + sheet.slot.infix + "Item" }

    ItemCard {
        id: viewedCard

        readonly property int tier: Math.max(1, viewed.number)

        panel: "toEquip" + sheet.slot.infix
        heading: "Tier " + tier
        borderColor: Theme.sky

        ItemFrame { colors: sheet.slot.word + viewedCard.tier + "ArmoryBG"; art: sheet.slot.art; tier: viewedCard.tier }
    }
    ItemCard {
        visible: hasItem.shown && other.shown
        panel: "current" + sheet.slot.infix
        heading: "Equipped"

        EquippedFrame { slot: sheet.slot }
    }
    ButtonRow {
        id: buttons

        TransmogButton { width: buttons.share; slot: sheet.slot }
        EquipButton { width: buttons.share; slot: sheet.slot }
    }
    Paragraph {
        visible: automatic.shown && other.shown
        size: Theme.smallText
        text: "Auto-equip is on, and will swap any older item for your newest."

        SceneObject { id: automatic; name: "ArmoryManager.AutoEquipButtonON" }
    }
    Footnote {
        text: "A transmog wears this item's look and changes no boost. Each look is paid for once."
    }
}
