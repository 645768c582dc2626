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
    Row {
        id: kills

        // A label has one colour, so the text is cut at the tags around its red number.
        readonly property var pieces: killed.text.split(/ ?<[^>]*> ?/)

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        SceneObject { id: killed; name: "TimeskipManager.timeskipKilledText" }
        InkLabel { size: Theme.largeText; text: kills.pieces[0] }
        InkLabel { size: Theme.largeText; text: kills.pieces[1] ?? ""; color: Theme.bad }
        InkLabel { size: Theme.largeText; text: kills.pieces[2] ?? "" }
    }
    Fact { caption: "Coins"; coinSet: "TimeSkipReward"; object: "TimeskipManager.timeskipCoinsText" }
    Fact { caption: "Experience"; icon: "icons/exp"; object: "TimeskipManager.timeskipExpText" }
    Fact { visible: souls.shown; caption: "Souls"; icon: "icons/soul"; object: "TimeskipManager.timeskipSoulsText" }
    Footnote {
        align: Qt.AlignHCenter
        text: "Your hero stays on this stage and is healed."
              + (souls.shown ? " Your equipped items gain experience too." : "")
    }
    DiamondBalance {}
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
