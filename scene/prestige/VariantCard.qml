import QtQuick
import Evermarch

// One kind of prestige, with what it pays. The button that chooses it is put into it.
Card {
    id: card

    // From 1: normal, bonus, diamond.
    required property int variant
    default property alias content: slot.data
    readonly property string gains: "PrestigeManager.variant" + Math.max(1, variant) + "GainText"
    readonly property var look: [
        { title: "Normal x1", picture: "icons/gem", color: Theme.frame },
        { title: "Bonus x1.25", picture: "icons/gift", color: Theme.go },
        { title: "Double x2", picture: "icons/diamond", color: Theme.skyShade }
    ][Math.max(0, variant - 1)]

    Tile {
        id: tile
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 144
        height: 144
        picture: card.look.picture
        color: card.look.color
    }
    Column {
        id: column
        anchors { left: tile.right; right: slot.left; margins: 16; verticalCenter: parent.verticalCenter }
        spacing: 8

        InkLabel { width: parent.width; size: 48; text: card.look.title }
        Amount {
            inked: true
            size: Theme.smallText
            maximumWidth: column.width
            icon: "icons/gem"
            object: card.gains
            line: 0
            text: value + " gems"
        }
        Amount {
            inked: true
            size: Theme.smallText
            maximumWidth: column.width
            icon: "icons/prestige"
            object: card.gains
            line: 1
            text: value + " boost"
        }
    }
    Item {
        id: slot
        anchors { right: parent.right; margins: 20; verticalCenter: parent.verticalCenter }
        width: children.length > 0 ? 224 : 0
        height: Theme.touch
    }
}
