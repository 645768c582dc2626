import QtQuick
import Evermarch

// One point of a help: a picture beside a sentence or two.
Card {
    property alias picture: art.source
    property alias text: words.text

    implicitHeight: Math.max(136, 2 * Math.ceil(words.height / 2) + 36)

    Icon { id: art; x: 20; anchors.verticalCenter: parent.verticalCenter; size: 104 }
    Paragraph { id: words; x: 144; anchors.verticalCenter: parent.verticalCenter; width: parent.width - x - 20 }
}
