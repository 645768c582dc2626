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
        model: [
            "Monsters killed", "Prestiges", "Coins earned", "Gems earned", "Deaths", "Quests completed",
            "Days played", "Souls earned", "Bosses killed", "Item upgrades", "Rebirths", "Relic upgrades",
            "Soul stones earned", "Shadow runes earned", "Material earned", "Diamonds traded",
            "Villagers earned", "Treasure goblins killed"
        ]

        AchievementCard {
            required property int index
            required property string modelData

            number: index + 1
            title: modelData
        }
    }
}
