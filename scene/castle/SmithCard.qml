import QtQuick
import Evermarch

// One of the smith's four timers, with its switch and its next level.
Card {
    id: card

    // One of `Slots.all`.
    required property var slot
    readonly property string prefix: "AutomatorManager." + slot.lower + "AutoUpgrade"
    // At the last level the offer holds the period alone.
    readonly property bool maxed: offer.lines.length === 1

    height: 236

    SceneObject { id: working; name: "AutomatorManager." + card.slot.word + "AutoUpgradeBar" }
    OneOf { id: face; names: [card.prefix + "ON", card.prefix + "OFF"] }

    Tile {
        id: tile
        x: 16
        y: 16
        width: 128
        height: 128
        color: card.slot.color

        Icon { anchors.centerIn: parent; size: 96; source: card.slot.icon }
    }
    InkLabel { x: 160; y: 24; width: power.x - x - 16; text: card.slot.stat }
    InkCaption { x: 160; y: 76; width: power.x - x - 16; object: card.prefix + "LevelText"; text: "Level " + value }
    InkCaption { anchors.fill: timer; visible: !working.shown; text: "Starts work at level 1" }
    Bar {
        id: timer
        anchors { left: parent.left; right: power.left; bottom: parent.bottom; margins: 16; bottomMargin: 14 }
        visible: working.shown
        fill: card.prefix + "BarFill"
        fillColor: face.number === 1 ? Theme.goldShade : Theme.offShade
        text: elapsed.text + " / " + offer.lines[0] + " s"

        SceneObject { id: elapsed; name: card.prefix + "BarText" }
    }
    TileButton {
        id: power
        anchors { right: offer.left; margins: 16; verticalCenter: parent.verticalCenter }
        width: Theme.touch
        height: Theme.touch
        picture: "icons/auto"
        caption: face.number === 1 ? "On" : "Off"
        tone: face.number === 1 ? Theme.skyTone : Theme.offTone
        name: card.slot.stat + " timer: " + caption
        action: "AutomatorManager.SwitchAuto" + card.slot.word
    }
    BuyButton {
        id: offer
        anchors { right: parent.right; margins: 20; verticalCenter: parent.verticalCenter }
        width: 320
        enabled: !card.maxed
        action: "AutomatorManager.Buy" + card.slot.word + "AutoUpgrade"
        name: "Speed up the " + card.slot.stat + " timer"
        affordable: card.prefix + "ToBuy"
        label: card.prefix + "Text"
        gain: card.maxed ? "" : working.shown ? "Faster" : "Start"
        price: card.maxed ? "MAX" : lines[1]
        currency: card.maxed ? "icons/check" : "icons/gem"
    }
}
