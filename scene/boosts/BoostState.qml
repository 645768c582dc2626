import QtQuick
import Evermarch

// What the rules say of the gold boost or the damage boost, for the controls that start it.
Item {
    id: boost

    required property bool gold

    readonly property string title: gold ? "Gold boost" : "Damage boost"
    readonly property string effect: gold ? "x2 coins, exp" : "x2 all stats"
    readonly property string picture: gold ? "icons/gold-boost" : "icons/damage-boost"
    readonly property string location: gold ? "WatchGoldBoost" : "WatchDamageBoost"
    readonly property alias ready: startButton.shown
    readonly property alias running: runningMark.shown
    readonly property alias timeLeft: timer.text

    SceneObject { id: startButton; name: boost.gold ? "AdsManager.HomeGoldButton" : "AdsManager.HomeDpsButton" }
    SceneObject { id: runningMark; name: boost.gold ? "AdsManager.ActiveExp" : "AdsManager.ActiveDps" }
    SceneObject { id: timer; name: boost.gold ? "AdsManager.goldExpTimeText" : "AdsManager.playerStatsTimeText" }
}
