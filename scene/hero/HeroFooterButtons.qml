import QtQuick
import Evermarch

// The footer's way to the hero screen, which turns into the way back while that is on top.
Item {
    SceneObject { id: offered; name: "Navigation.CharScreenButton" }
    SceneObject { id: open; name: "CharScreenManager.CharBackButton" }

    FooterButton {
        id: toHero
        place: 0
        visible: offered.shown || !open.shown
        picture: "icons/hero"
        caption: "Hero"
        location: "Charakter"

        Badge {
            objects: ["SkillManager.HaveSkill", "ReliktManager.haveUpgrade1", "AchievementManager.haveAchievement"]
        }
    }
    FooterButton {
        place: 0
        visible: !toHero.visible
        tone: Theme.skyTone
        picture: "icons/sword"
        caption: "Battle"
        location: "BackToBattle"
    }
}
