import QtQuick
import Evermarch

// What the chosen skip pays, and its price.
Popup {
    title: headline.text
    closeAction: "TimeskipManager.BackToPopUp"

    SceneObject { id: headline; name: "TimeskipManager.timeskipHeadlineText" }
    SceneObject { id: souls; name: "TimeskipManager.SoulsToGet" }
    SceneObject { id: payable; name: "TimeskipManager.ToTimeskip" }

    Emblem { picture: "icons/time-skip" }
    InkLabel { width: parent.width; align: Qt.AlignHCenter; size: Theme.largeText; object: "TimeskipManager.timeskipKilledText" }
    Fact { caption: "Coins"; coinSet: "TimeSkipReward"; object: "TimeskipManager.timeskipCoinsText" }
    Fact { caption: "Experience"; icon: "icons/exp"; object: "TimeskipManager.timeskipExpText" }
    Fact { visible: souls.shown; caption: "Souls"; icon: "icons/soul"; object: "TimeskipManager.timeskipSoulsText" }
    Paragraph {
        align: Qt.AlignHCenter
        size: Theme.smallText
        color: Theme.faded
        text: "Your hero stays on this stage and is healed."
              + (souls.shown ? " Your equipped items gain experience too." : "")
    }
    BuyButton {
        width: parent.width
        height: 164
        action: "TimeskipManager.ClaimTimeskip"
        // The menu that the claim closes may have been opened from the castle or the map.
        thenTo: payable.shown ? "Home" : ""
        name: "Claim"
        affordable: payable.name
        label: "TimeskipManager.timeskipDiamantText"
        gain: "Claim"
        currency: "icons/diamond"
    }
}
