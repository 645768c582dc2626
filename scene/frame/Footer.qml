import QtQuick
import Evermarch

// The ways to the hero, the upgrades, the castle, the trainings and the menu.
Rectangle {
    y: Theme.canvasHeight - height
    width: Theme.canvasWidth
    height: Theme.footerHeight
    color: Theme.bar

    Blocker {}
    Rectangle { width: parent.width; height: Theme.line; color: Theme.ink }

    HeroFooterButtons {}
    CastleButton {}
    FooterButton {
        place: 1
        picture: "icons/upgrade"
        caption: "Upgrades"
        location: "Upgrades"
        tone: upgradesOpen.shown ? Theme.skyTone : Theme.plainTone

        SceneObject { id: upgradesOpen; name: "UpgradesManager.BackButtonBackground" }
        Badge { objects: Slots.all.map(slot => "UpgradesManager.Upgrade" + slot.word + "ButtonSmall") }
    }
    FooterButton {
        place: 3
        picture: "icons/training"
        caption: "Training"
        location: "Training"

        Badge { objects: ["TrainingManager.BoostHaveAdToWatch", "TrainingManager.BoostHaveLevelUp"] }
    }
    FooterButton {
        place: 4
        picture: "icons/menu"
        caption: "Menu"
        location: "Menu"

        Badge { objects: ["DailyRewardManager.HaveDailyReward", "AdsManager.HaveAdBoost"] }
    }
}
