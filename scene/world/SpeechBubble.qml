import QtQuick
import Evermarch

// What the hero says, with its tail at the lower left. A tap closes it.
Tappable {
    id: speech

    // "Home", or "Char" on the hero screen.
    required property string view

    width: 560
    height: Theme.touch
    visible: bubble.shown && here.shown
    action: "SpruchManager.CloseSprechblase"
    name: "Close the speech bubble"

    SceneObject { id: bubble; name: "SpruchManager.ShowSprechblase" }
    SceneObject { id: here; name: "SpruchManager.Sprechblase" + speech.view }

    Board { anchors.fill: parent; radius: 44; color: Theme.white }
    Picture { x: 110; y: parent.height - 10; width: 72; height: 56; source: "effects/bubble-tail" }
    InkLabel {
        anchors { fill: parent; margins: 12; leftMargin: 28; rightMargin: 28 }
        align: Qt.AlignHCenter
        size: 40
        wrap: true
        object: "SpruchManager.currentSpruchText"
        // A save keeps the bubble's time, but not its words.
        text: value || "Where was I?"
    }
}
