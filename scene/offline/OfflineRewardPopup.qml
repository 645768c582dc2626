import QtQuick
import Evermarch

// What the time away has earned. Only a claim closes it.
Popup {
    title: "Welcome back!"

    SceneObject { id: limit; name: "OfflineManager.offlineTimeMAXText" }
    SceneObject { id: souls; name: "OfflineManager.SoulsToGet" }
    SceneObject { id: itemSouls; name: "OfflineManager.SoulsToGet2" }
    SceneObject { id: cost; name: "OfflineManager.triplePriceText" }

    Vista { picture: "places/camp" }
    Fact {
        id: away
        caption: "Time away"
        icon: "icons/clock"
        object: "OfflineManager.offlineTimeText"
        text: Clock.read(away.value)
    }
    Fact { caption: "Monsters killed"; icon: "icons/skull"; object: "OfflineManager.monsterKilledText" }
    ButtonRow {
        id: prizes
        count: souls.shown ? 3 : 2

        Prize {
            width: prizes.share
            caption: "Coins"
            coinSet: "OfflineReward"
            object: "OfflineManager.earnedGoldText"
        }
        Prize { width: prizes.share; caption: "Experience"; icon: "icons/exp"; object: "OfflineManager.earnedExpText" }
        Prize {
            width: prizes.share
            visible: souls.shown
            caption: "Souls"
            icon: "icons/soul"
            object: "OfflineManager.earnedSoulsText"
        }
    }
    Footnote {
        align: Qt.AlignHCenter
        text: "Your hero fights on for up to " + Clock.read(limit.text) + " while you are away. The market sells more time."
              + (itemSouls.shown ? " Your equipped items have gained experience too." : "")
    }
    ButtonRow {
        id: claims
        count: 3

        Button {
            width: claims.share
            height: 164
            action: "OfflineManager.ClaimOfflineReward"
            tone: Theme.skyTone
            text: "Claim"
        }
        BuyButton {
            width: claims.share
            height: 164
            action: "OfflineManager.ClaimOfflineReward2x"
            name: "Claim twice as much"
            tone: Theme.goTone
            gain: "Claim x2"
            price: "Free"
            currency: "icons/gift"
        }
        BuyButton {
            width: claims.share
            height: 164
            action: "OfflineManager.OpenPopUp"
            name: "Claim three times as much"
            affordable: "OfflineManager.ToDiamantOfllineReward"
            gain: "Claim x3"
            price: "-" + cost.text
            currency: "icons/diamond"
        }
    }
}
