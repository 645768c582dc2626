import QtQuick
import Evermarch

Popup {
    title: "Hero name"
    closeTo: "Charakter"

    SceneObject { id: current; name: "CharScreenManager.heroNameText" }
    Paragraph { align: Qt.AlignHCenter; text: "What shall the songs call you? You can change it at any time." }
    TextField { id: field; object: "CharScreenManager.inputText"; name: "Your hero's name"; text: current.text; onAccepted: confirm.activate() }
    Button {
        id: confirm
        width: parent.width
        tone: Theme.goTone
        text: "Take this name"
        action: "CharScreenManager.CreateHeroName"
        thenTo: "Charakter"
        onActivated: field.commit()
    }
}
