import QtQuick
import Evermarch

Sheet {
    title: "Menu"

    ButtonRow {
        id: boosts

        MenuBoostButton { width: boosts.share; gold: true }
        MenuBoostButton { width: boosts.share; gold: false }
    }
    Grid {
        columns: 3
        spacing: Theme.gap

        MenuTile {
            id: quests
            picture: "icons/quest"
            caption: "Quests"
            location: "Quests"

            TileLock {
                parent: quests
                tile: quests
                object: "QuestManager.QuestButtonLocked"
                text: "Opens at\nstage " + value
            }
        }
        ShopTile {}
        MenuTile { picture: "icons/time-skip"; caption: "Time skip"; location: "TimeskipPopUp" }
        MenuTile { picture: "icons/map"; caption: "World map"; location: "Map" }
        MenuTile {
            picture: "icons/trophy"
            caption: "Achievements"
            location: "Achievements"

            Badge { objects: ["AchievementManager.haveAchievement"] }
        }
        MenuTile {
            picture: "icons/calendar"
            caption: "Daily reward"
            location: "DailyReward"

            Badge { objects: ["DailyRewardManager.HaveDailyRewardMenu"] }
        }
        BuildingTile { picture: "castle/farm"; building: "Farm"; built: "FestungsManager.FarmButton" }
        BuildingTile {
            picture: "castle/market"
            building: "Market"
            built: "FestungsManager.MarketMenuIcon"

            Badge { objects: ["MarketManager.HaveMarketUpgrade2"] }
        }
        MenuTile { picture: "icons/battery"; caption: "Battery saver"; location: "Battery" }
    }
    Button {
        width: parent.width
        icon: "icons/settings"
        text: "Settings"
        textSize: Theme.largeText
        location: "Settings"
    }
}
