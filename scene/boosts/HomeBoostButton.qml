import QtQuick
import Evermarch

// Starts a boost from the home view, and shows the time that it has left.
SideButton {
    id: button

    required property bool gold

    picture: boost.picture
    caption: boost.running ? boost.timeLeft : "Free x2"
    name: boost.title
    tone: boost.running ? Theme.goldTone : Theme.plainTone
    location: boost.location
    // The location brings back a menu that a reward has closed.
    thenTo: "Home"
    enabled: boost.ready

    BoostState { id: boost; gold: button.gold }
}
