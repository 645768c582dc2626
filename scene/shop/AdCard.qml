import QtQuick
import Evermarch

// The ad: a poster of the game's own, with the time until its reward.
FullScreen {
    Picture { anchors.fill: parent; source: "regions/dark-castle"; opaque: true }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 190; width: 400; height: 280; source: "brand/logo" }
    Label { width: parent.width; y: 450; size: 144; outline: 14; color: Theme.gold; text: "Evermarch" }
    Label { width: parent.width; y: 610; size: Theme.largeText; text: "The road never ends. How far will you go?" }

    Picture { x: 470; y: 700; width: 600; height: 600; source: "monsters/world-boss10" }
    Hero { id: hero; x: 10; y: 760 }
    Picture { x: 30; y: 1190; width: 270; height: 252; source: "pets/pet6" }
    Tappable {
        anchors.fill: parent
        action: "LocalAds.Click"
        name: "Strike"
        onActivated: strike.restart()
    }
    SequentialAnimation {
        id: strike

        NumberAnimation { target: hero; property: "swing"; to: 60; duration: 80 }
        NumberAnimation { target: hero; property: "swing"; to: 0; duration: 200 }
    }

    Board {
        x: 32
        y: 56
        width: 140
        height: 80
        borderColor: Theme.gold

        Label { anchors.fill: parent; text: "Ad" }
    }
    // The ad is spent by then, and the shop's offer loads another.
    CloseButton { x: parent.width - width - 24; y: 24; action: "LocalAds.Close"; thenTo: "Shop" }

    Panel {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 32 }
        height: trim + 160
        title: "Reward in " + seconds.text + " s"

        SceneObject { id: seconds; name: "LocalAds.secondsLeftText" }
        Icon { id: gift; y: 10; size: 140; source: "icons/gift" }
        Column {
            anchors { left: gift.right; leftMargin: 24; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap

            Bar { width: parent.width; fill: "LocalAds.progressFill"; fillColor: Theme.gold }
            Paragraph { color: Theme.faded; text: "Close it early, and there is no reward." }
        }
    }
}
