import QtQuick
import Evermarch

NamePopup {
    title: "Hero name"
    closeTo: "Charakter"
    picture: "icons/hero"
    current: "CharScreenManager.heroNameText"
    input: "CharScreenManager.inputText"
    hint: "Your hero's name"
    confirmText: "Take this name"
    confirmAction: "CharScreenManager.CreateHeroName"
}
