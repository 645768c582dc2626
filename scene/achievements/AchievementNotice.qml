import QtQuick
import Evermarch

Notice {
    id: notice

    object: "AchievementManager.achievementPopUp"
    icon: medal.number > 0 ? "achievements/achievement" + medal.number : "icons/trophy"
    title: "Achievement"

    OneOf { id: medal; names: Game.family("AchievementManager.achievementImage", 18) }
    Label { object: "AchievementManager.achievementPopUpText"; maximumWidth: notice.room; size: 38 }
}
