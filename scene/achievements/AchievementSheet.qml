pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

Sheet {
    title: "Achievements"
    closeTo: "AchBackToCharakter"

    head: [
        Fact {
            caption: "Achievement points"
            icon: "icons/trophy"
            object: "AchievementManager.achievementPointsText"
        },
        Fact {
            caption: "Boost to all hero stats"
            icon: "icons/power"
            object: "AchievementManager.achievementBoostText"
        },
        Footnote {
            align: Qt.AlignHCenter
            text: "Each new level adds 10 points and 0.5%, for good."
        }
    ]

    Repeater {
        // The names that the level-up notice gives them.
        model: [
            "Monster killed", "Prestige Counter", "Coins earned", "Gems earned", "Player deaths",
            "Quests completed", "Days played", "Souls earned", "Boss killed", "Item Upgrades", "Rebirths",
            "Relikt Upgrades", "Soulstones earned", "Shadowrunes earned", "Material earned",
            "Traded Diamonds", "Villager earned", "Treasure goblins killed"
        ]

        AchievementCard {
            required property int index
            required property string modelData

            number: index + 1
            title: modelData
        }
    }
}
