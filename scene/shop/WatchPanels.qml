import QtQuick
import Evermarch

// The nine offers. The rules open only the shop's: the others' rewards are granted at once.
Item {
    anchors.fill: parent

    component TrainingPanel: WatchPanel {
        required property int number

        reward: "Training" + number + "Boost"
        picture: "trainings/training" + number
        promise: "Start this training"
        closeTo: "Training"
    }

    OnDemand {
        object: "Navigation.WatchSupportAd"

        WatchPanel {
            reward: "Support"
            picture: "icons/diamond"
            promise: "Get 2 diamonds"
            closeTo: "Shop"
            // The reward closes shop and menu, which may have been opened from the castle or the
            // map. Going home would also close a time skip that waits for these diamonds.
            thenTo: waitingSkip.shown ? "" : "Home"

            SceneObject { id: waitingSkip; name: "TimeskipManager.TimeskipScreen" }
        }
    }
    OnDemand {
        object: "Navigation.WatchAdGoldBoost"

        WatchPanel {
            reward: "GoldBoost"
            picture: "icons/gold-boost"
            promise: "Double coins and experience for 30 minutes"
        }
    }
    OnDemand {
        object: "Navigation.WatchAdDamageBoost"

        WatchPanel {
            reward: "DamageBoost"
            picture: "icons/damage-boost"
            promise: "Double all four stats for 30 minutes"
        }
    }
    OnDemand { object: "Navigation.WatchAdTraining1Boost"; TrainingPanel { number: 1 } }
    OnDemand { object: "Navigation.WatchAdTraining2Boost"; TrainingPanel { number: 2 } }
    OnDemand { object: "Navigation.WatchAdTraining3Boost"; TrainingPanel { number: 3 } }
    OnDemand { object: "Navigation.WatchAdTraining4Boost"; TrainingPanel { number: 4 } }
    OnDemand {
        object: "Navigation.WatchAdOfflineReward"

        WatchPanel {
            reward: "OfflineReward"
            picture: "icons/moon"
            promise: "Claim twice the reward for your time away"
            closeAction: "OfflineManager.ClosePopUp"
        }
    }
    OnDemand {
        object: "Navigation.WatchAdPrestigeReward"

        WatchPanel {
            reward: "PrestigeReward"
            picture: "icons/prestige"
            promise: "Prestige for a quarter more gems"
            closeTo: "PrestigeNO"
        }
    }
}
