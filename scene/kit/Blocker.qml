import QtQuick

// Keeps taps and the wheel from whatever lies beneath.
MouseArea {
    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true
}
