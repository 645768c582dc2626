import QtQuick
import Evermarch

Popup {
    title: "Castle name"
    closeTo: "Festung"

    SceneObject { id: current; name: "FestungsManager.castleNameText" }
    Emblem { picture: "castle/keep" }
    TextField { id: field; object: "FestungsManager.inputText"; name: "Your castle's name"; text: current.text; onAccepted: confirm.activate() }
    Button {
        id: confirm
        width: parent.width
        tone: Theme.goTone
        text: "Raise the banner"
        action: "FestungsManager.CreateCastleName"
        thenTo: "Festung"
        onActivated: field.commit()
    }
}
