import QtQuick
import Evermarch

Sheet {
    title: "Rebirth"
    helpTo: "RebirthInfo"

    SceneObject { id: due; name: "RebirthManager.RebirthButton" }
    SceneObject { id: points; name: "RebirthManager.showAPperRebirthText" }
    SceneObject { id: hasCount; name: "RebirthManager.rebirth1Text" }
    SceneObject { id: hasStage; name: "RebirthManager.rebirth2Text" }
    SceneObject { id: needed; name: "RebirthManager.NeedStage1Text" }
    SceneObject { id: waiting; name: "RebirthManager.ResetRebirthTimerButton" }

    Vista {
        picture: "places/rebirth"

        Shown {
            anchors { fill: parent; margins: 24 }
            object: "RebirthManager.rebirth3Text"

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 24

                Purse { icon: "icons/sword"; object: "RebirthManager.rebirthDmgText" }
                Purse { icon: "icons/shield"; object: "RebirthManager.rebirthDefText" }
                Purse { icon: "icons/heal"; object: "RebirthManager.rebirthHealText" }
            }
        }
    }
    Fact { caption: "Rebirth multiplier"; icon: "icons/rebirth"; object: "RebirthManager.rebirthTotalMultiplierText" }
    ButtonRow {
        id: history
        visible: hasCount.shown

        Fact {
            width: history.share
            caption: "Rebirths"
            icon: "icons/reset"
            object: "RebirthManager.rebirthCountText"
        }
        Fact {
            width: history.share
            visible: hasStage.shown
            caption: "Last at stage"
            icon: "icons/flag"
            object: "RebirthManager.rebirthStagelText"
        }
    }
    Fact {
        visible: points.shown
        caption: "Starting AP from rebirths"
        icon: "icons/attribute-point"
        object: "RebirthManager.APtoGetText"
    }

    Paragraph {
        align: Qt.AlignHCenter
        size: Theme.text
        text: "Begin a new life from stage " + needed.text + " on, and gain"
    }
    Fact { caption: "Rebirth multiplier"; icon: "icons/rebirth"; object: "RebirthManager.rebirthMultiplierToGetText" }

    CooldownCard {
        object: "RebirthManager.ResetRebirthTimerButton"
        title.object: "RebirthManager.rebirthTimerText"

        BuyButton {
            anchors.fill: parent
            action: "RebirthManager.ResetRebirthTimer"
            name: "End the cooldown"
            affordable: "RebirthManager.TimerResetToBuy"
            label: "RebirthManager.rebithTimerResetCostText"
            gain: "Skip"
            currency: "icons/diamond"

            Badge { objects: ["RebirthManager.HaveTimerToReset"] }
        }
    }
    Button {
        width: parent.width
        tone: due.shown ? Theme.dangerTone : Theme.offTone
        icon: due.shown ? "icons/rebirth" : "icons/lock"
        // A locked button says what opens it: the stage, and the wait when one runs.
        text: due.shown ? "Rebirth" : waiting.shown ? "From stage " + needed.text + ", after the wait"
                                                    : "Reach stage " + needed.text
        name: "Rebirth"
        textSize: Theme.largeText
        location: "RebirthAreYouSure"
    }
}
