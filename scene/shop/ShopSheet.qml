import QtQuick
import Evermarch

Sheet {
    title: "Shop"
    closeTo: menu.shown ? "Menu" : "Home"

    SceneObject { id: menu; name: "Navigation.MenuScreen" }
    SceneObject { id: timer; name: "AdsManager.ShowTimer" }
    SceneObject { id: timeLeft; name: "AdsManager.adSupportTimeText" }

    Vista {
        picture: "places/shop"

        VistaCaption { text: "Nothing here costs money." }
    }
    OfferCard {
        picture: "icons/diamond"
        tileColor: Theme.gem
        title.text: "Free diamonds"
        detail.text: "Watch a short ad"
        effect.text: "Once every 5 minutes"

        BuyButton {
            anchors.fill: parent
            location: "WatchSupport"
            name: "Get free diamonds"
            affordable: "AdsManager.ShowDiamond"
            gain: "Watch"
            price: "+2"
            currency: "icons/diamond"
        }
        Lock { object: "AdsManager.BlockButton"; text: timer.shown ? "Again in " + Clock.read(timeLeft.text) : "" }
    }
    Explanation { picture: "icons/guide"; text: "Each step of the guide pays diamonds." }
    Explanation { picture: "icons/calendar"; text: "So does the daily reward, once a day." }
    Explanation { picture: "icons/shadow-rune"; text: "The castle's market trades shadow runes for diamonds." }
}
