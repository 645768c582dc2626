import QtQuick
import Evermarch

// What a forge has just handed over.
Notice {
    property alias amountObject: amount.object

    Label { id: amount }
}
