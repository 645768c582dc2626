import QtQuick
import Evermarch

// What a forge has just handed over.
Notice {
    property alias amountObject: amount.name
    required property string goods

    title: amount.text + " " + goods

    SceneObject { id: amount }
}
