pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// Chooses how many to buy at a time. The names of the `choose` action and of the `chosen` marker
// end in the batch's number, from 1.
Row {
    id: batches

    required property var sizes
    required property string choose
    required property string chosen

    spacing: Theme.gap

    Repeater {
        model: batches.sizes

        Button {
            id: batch

            required property int index
            required property int modelData

            width: 180
            action: batches.choose + (index + 1)
            text: "x" + modelData
            name: "Buy " + modelData + " at a time"
            tone: marker.shown ? Theme.skyTone : Theme.plainTone

            SceneObject { id: marker; name: batches.chosen + (batch.index + 1) }
        }
    }
}
