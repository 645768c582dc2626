import QtQuick
import Evermarch

Sheet {
    title: "Skin"
    closeTo: "Editor"
    shaded: false

    LookChoices { columns: 5; part: "skin"; choices: Looks.skins; actions: "Skin" }
}
