import QtQuick
import Evermarch

Popup {
    title: "Rebirth now?"
    closeTo: "Rebirth"

    SceneObject { id: points; name: "RebirthManager.showAPperRebirthText" }

    Emblem { picture: "icons/rebirth" }
    Paragraph { align: Qt.AlignHCenter; text: "Your new life begins at stage 1.\nThere is no way back." }
    Fact { caption: "Your multiplier"; icon: "icons/rebirth"; object: "RebirthManager.preRebirthTotalMultiplierText" }
    Fact { caption: "It grows by"; icon: "icons/upgrade"; object: "RebirthManager.preRebirthMultiplierToGetText" }
    Fact {
        visible: points.shown
        caption: "Starting AP grow by"
        icon: "icons/attribute-point"
        object: "RebirthManager.preRebirthAPtoGet2Text"
    }
    ButtonRow {
        id: buttons

        Button { width: buttons.share; text: "Not yet"; location: "Rebirth" }
        Button {
            width: buttons.share
            tone: Theme.dangerTone
            icon: "icons/rebirth"
            text: "Be reborn"
            action: "RebirthManager.RebirthReset"
        }
    }
}
