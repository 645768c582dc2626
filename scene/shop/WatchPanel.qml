import QtQuick
import Evermarch

// Offers a reward for watching an ad.
Popup {
    id: popup

    // What follows "ShowRewardedAd" in the name of its action.
    required property string reward
    required property string promise
    property alias picture: emblem.picture
    // Where to go, behind the ad, once that has opened.
    property string thenTo

    title: "Watch an ad"
    closeTo: "Home"

    SceneObject { id: ad; name: "LocalAds.Card" }

    Emblem { id: emblem }
    Paragraph { align: Qt.AlignHCenter; size: Theme.largeText; text: popup.promise }
    Paragraph {
        align: Qt.AlignHCenter
        color: Theme.faded
        text: "The ad takes five seconds. Watch it to the end for your reward."
    }
    Button {
        width: parent.width
        tone: Theme.goTone
        icon: "icons/watch"
        text: "Watch"
        action: "AdsManager.ShowRewardedAd" + popup.reward
        thenTo: ad.shown ? popup.thenTo : ""
    }
}
