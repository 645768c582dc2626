import QtQuick
import Evermarch

// A forge's container with what it holds and makes, and the buttons to fill it and to collect.
Card {
    id: bench

    // How the names of the bar's objects begin.
    required property string barPrefix
    required property string waitingObject
    required property string inputIcon
    required property string outputIcon
    // What it is filled with, as in "no souls left".
    required property string inputWord
    property alias vessel: vessel
    property alias emptyObject: empty.name
    property alias rateObject: rate.object
    property alias pourAction: pour.action
    property alias collectAction: collect.action

    height: 432

    SceneObject { id: empty }
    SceneObject { id: held; name: bench.barPrefix + "MinBarText" }
    SceneObject { id: capacity; name: bench.barPrefix + "MaxBarText" }
    SceneObject { id: waiting; name: bench.waitingObject }

    ForgeVessel { id: vessel; x: 8; y: 6; fill: bench.barPrefix + "BarFill"; leastDepth: empty.shown ? 0 : 8 }
    Column {
        anchors {
            left: vessel.right
            right: parent.right
            leftMargin: 8
            rightMargin: 20
            verticalCenter: parent.verticalCenter
        }
        spacing: 12

        Row {
            spacing: 8

            Icon { size: 64; source: bench.inputIcon }
            Bar {
                width: pair.width - x
                height: 64
                fill: vessel.fill
                fillColor: Qt.darker(vessel.liquidColor, 1.3)
                text: held.text + " / " + capacity.text
            }
        }
        Fact { id: rate; height: 76; color: Theme.paper; caption: "Per second"; icon: bench.outputIcon }
        Fact {
            id: countdown
            height: 96
            color: Theme.paper
            // The empty vessel and the badge on its button already say that the forge stands still.
            caption: empty.shown ? "No " + bench.inputWord + " left" : "The " + bench.inputWord + " last"
            wrap: true
            icon: "icons/clock"
            object: bench.barPrefix + "CountdownText"
            text: Clock.read(countdown.value)
        }
        ButtonRow {
            id: pair

            Button {
                id: pour
                width: pair.share
                tone: Theme.skyTone
                icon: bench.inputIcon
                text: "Fill"

                Badge { visible: empty.shown }
            }
            BuyButton {
                id: collect
                width: pair.share
                name: "Collect"
                tone: waiting.text === "+0.00" ? Theme.offTone : Theme.goTone
                gain: "Collect"
                price: waiting.text
                currency: bench.outputIcon
            }
        }
    }
}
