import QtQuick
import Evermarch

// A remark in small print, beneath what it explains.
Paragraph {
    size: Theme.smallText
    color: Theme.faded
}
