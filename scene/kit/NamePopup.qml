import QtQuick
import Evermarch

// Asks for a name. Its button and the keyboard's Enter run `confirmAction`, and then close it.
Popup {
    id: popup

    property alias picture: emblem.picture
    // The objects that hold the name so far, and that take what is typed.
    property alias current: named.name
    required property string input
    // Stands in the field while that is empty.
    property alias hint: field.name
    property alias confirmText: confirm.text
    required property string confirmAction

    SceneObject { id: named }
    Emblem { id: emblem }
    TextField { id: field; object: popup.input; text: named.text; onAccepted: confirm.activate() }
    Button {
        id: confirm
        width: parent.width
        tone: Theme.goTone
        action: popup.confirmAction
        thenTo: popup.closeTo
        onActivated: field.commit()
    }
}
