import QtQuick
import Evermarch

// The row of something that can be bought: its picture, a title over up to two lines of `detail`
// and `effect`, and on the right whatever is put into it, as a rule a `BuyButton`.
Card {
    property alias picture: tile.picture
    property alias tileColor: tile.color
    // Drawn in the place of the picture and its tile.
    property alias figure: figureSlot.data
    property alias title: titleLabel
    property alias detail: detailLabel
    property alias effect: effectLabel
    default property alias content: slot.data

    Tile { id: tile; x: 20; anchors.verticalCenter: parent.verticalCenter; visible: figureSlot.children.length === 0 }
    Item { id: figureSlot; anchors.fill: tile }
    Column {
        anchors { left: tile.right; right: slot.left; margins: 20; verticalCenter: parent.verticalCenter }
        spacing: 6

        InkLabel { id: titleLabel; width: parent.width; size: 48 }
        InkCaption { id: detailLabel; width: parent.width; visible: text !== "" }
        InkLabel {
            id: effectLabel
            width: parent.width
            visible: text !== ""
            size: Theme.smallText
            color: Theme.good
        }
    }
    Item {
        id: slot
        anchors { right: parent.right; margins: 20; verticalCenter: parent.verticalCenter }
        width: 320
        height: 164
    }
}
