import QtQuick
import Evermarch

// The base of every control: an area that runs `action` when it is tapped.
MouseArea {
    // "Class.Action"; or only a `location`, to navigate there.
    property string action: location === "" ? "" : "Navigation.Navigate"
    property string location
    // Where to go once the action has run.
    property string thenTo
    // What a screen reader calls it.
    property string name
    // Escape and Back press the topmost control in reach that closes something.
    property bool closes: false

    // Sent before the action runs, and by controls that change only the view.
    signal activated

    function activate() {
        activated()
        if (action !== "")
            Game.press(action, location)
        if (thenTo !== "")
            Game.press("Navigation.Navigate", thenTo)
    }

    onClicked: activate()

    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: activate()
}
