import QtQuick
import Evermarch

// The guide's current step and its reward. The button on its left folds it away.
Shown {
    width: 1032
    height: Theme.touch
    object: "BeginnerGuideManager.BeginnerGuide"
    visible: shown && place.shown

    SceneObject { id: place; name: "StageBackgroundManager.NextBeginnerGuide" }
    SceneObject { id: done; name: "BeginnerGuideManager.GuideFinished" }

    Shown {
        id: page
        anchors.fill: parent
        object: "BeginnerGuideManager.ShowGuideText"

        Blocker {}
        Board { anchors.fill: parent; color: Theme.paper }
        InkLabel {
            anchors { left: parent.left; leftMargin: 166; right: claim.left; rightMargin: Theme.gap }
            height: parent.height
            wrap: true
            color: done.shown ? Theme.good : Theme.ink
            object: "BeginnerGuideManager.currentGuideText"
        }
        Amount {
            anchors.centerIn: claim
            visible: !done.shown
            inked: true
            size: 48
            icon: "icons/diamond"
            object: "BeginnerGuideManager.currentRewardText"
        }
        BuyButton {
            id: claim
            anchors.right: parent.right
            width: 220
            visible: done.shown
            action: "BeginnerGuideManager.ClaimFinishedGuide"
            name: "Claim the guide's reward"
            tone: Theme.goTone
            gain: "Claim"
            label: "BeginnerGuideManager.currentRewardText"
            currency: "icons/diamond"
        }
    }
    TileButton {
        width: Theme.touch
        height: Theme.touch
        action: "BeginnerGuideManager.OpenCloseGuide"
        picture: "icons/guide"
        caption: "Guide"

        Item {
            anchors.fill: parent
            visible: !page.shown

            Badge { objects: ["BeginnerGuideManager.GuideFinished2"] }
        }
    }
}
