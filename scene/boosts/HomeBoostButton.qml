import QtQuick
import Evermarch

// Starts a boost from the home view, and shows the time that it has left.
SideButton {
    id: button

    required property bool gold

    // Wide enough to name the boost in full.
    width: 248
    picture: boost.picture
    caption: boost.running ? Clock.read(boost.timeLeft) : boost.title
    name: boost.title
    tone: boost.running ? Theme.goldTone : Theme.plainTone
    location: boost.location
    // The location brings back a menu that a reward has closed.
    thenTo: "Home"
    enabled: boost.ready

    BoostState { id: boost; gold: button.gold }
}
