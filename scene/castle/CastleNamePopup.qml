import QtQuick
import Evermarch

NamePopup {
    title: "Castle name"
    closeTo: "Festung"
    picture: "castle/keep"
    current: "FestungsManager.castleNameText"
    input: "FestungsManager.inputText"
    hint: "Your castle's name"
    confirmText: "Raise the banner"
    confirmAction: "FestungsManager.CreateCastleName"
}
