import QtQuick
import Evermarch

// A line of input, which the rules read as the text of `object`.
Plate {
    id: field

    required property string object
    property string name
    property alias text: input.text

    signal accepted

    // Call it before the action that reads the text.
    function commit() {
        Game.commitInput()
        Game.type(object, input.text)
    }

    implicitWidth: parent?.width ?? 0
    implicitHeight: Theme.touch
    color: Theme.white
    border: Theme.line
    borderColor: input.activeFocus ? Theme.sky : Theme.ink

    Component.onCompleted: {
        Game.type(object, input.text)
        input.forceActiveFocus()
    }

    InkLabel {
        anchors { fill: input; leftMargin: 8 }
        visible: input.displayText === ""
        color: Theme.offShade
        text: field.name
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 32; rightMargin: 32 }
        verticalAlignment: TextInput.AlignVCenter
        font { family: "League Spartan"; bold: true; pixelSize: Theme.largeText }
        color: Theme.ink
        selectionColor: Theme.sky
        clip: true
        onTextChanged: Game.type(field.object, text)
        onAccepted: field.accepted()

        Accessible.role: Accessible.EditableText
        Accessible.name: field.name
    }
}
