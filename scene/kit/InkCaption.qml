import QtQuick
import Evermarch

// One line of small print on paper.
InkLabel {
    size: Theme.smallText
    color: Theme.faded
}
