import QtQuick
import Evermarch

// The fight, and the controls around it.
Item {
    visible: Covers.whole === 0

    Backdrop {}
    RegionName {}

    Arena {}
    OnDemand { id: death; object: "Navigation.PlayerDeathScreen"; DeathScreen {} }
    StageBanner {}

    HomeBoostButton { place: 0; gold: true }
    HomeBoostButton { place: 1; gold: false }
    SideButton { place: 2; picture: "icons/map"; caption: "Map"; location: "Map" }
    Item {
        visible: !death.shown

        SpeechBubble { x: 200; y: 590; view: "Home" }
    }
    // A step behind the hero, clear of his health bar, which grows upwards to two rows late on.
    HomePet { x: 0; y: 1030 }
    ResetButtons {}
    Button { x: 24; y: 1556; width: Theme.touch; icon: "icons/help"; name: "How to play"; location: "HomeInfo" }
    Button { x: 912; y: 1556; width: Theme.touch; icon: "icons/battery"; name: "Battery saver"; location: "Battery" }
    QuestButton {}
    GuidePanel { x: 24; y: 1388 }
    RegionBanner { x: 24; y: 1388 }
    BigUpgradeButton { x: 190; y: 1548 }
}
