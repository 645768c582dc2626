import QtQuick
import Evermarch

// The helmet is off meanwhile, and only "BackHairFace" puts it back.
Sheet {
    title: "Hair"
    closeTo: "BackHairFace"
    shaded: false

    SceneObject { id: dyeing; name: "Navigation.HairColorScreen" }
    ButtonRow {
        id: tabs

        Button {
            width: tabs.share
            tone: dyeing.shown ? Theme.plainTone : Theme.skyTone
            icon: "icons/hair"
            text: "Cut"
            location: "Hair"
        }
        Button {
            width: tabs.share
            tone: dyeing.shown ? Theme.skyTone : Theme.plainTone
            icon: "icons/palette"
            text: "Colour"
            location: "HairColor"
        }
    }
    LookChoices { visible: !dyeing.shown; columns: 3; part: "hairCut"; choices: Looks.hairCuts; actions: "HairCut" }
    LookChoices { visible: dyeing.shown; part: "hairColor"; choices: Looks.hairColors; actions: "HairColor" }
}
