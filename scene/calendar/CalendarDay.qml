import QtQuick
import Evermarch

// One leaf of the calendar: claimed, next in turn, or still to come. A tap claims it when it is due.
Button {
    id: leaf

    required property int day
    required property int diamonds
    property string picture: "icons/gift"
    // Whether today's reward is still to be had.
    property bool open: false
    readonly property bool due: open && next.shown

    height: 280
    enabled: due
    action: "DailyRewardManager.ClaimDailyReward" + day
    thenTo: "Home"
    name: "Day " + day
    tone: due ? Theme.goldTone : next.shown ? Theme.skyTone : tick.shown ? Theme.offTone : Theme.plainTone

    SceneObject { id: next; name: "DailyRewardManager.Day" + leaf.day + "Active" }
    SceneObject { id: tick; name: "DailyRewardManager.ClaimedHacken" + leaf.day }

    Icon { anchors.centerIn: prize; visible: next.shown; size: 190; source: "icons/rays" }
    Label { y: 22; width: parent.width; size: 40; text: leaf.name }
    Icon {
        id: prize
        anchors.horizontalCenter: parent.horizontalCenter
        y: 76
        size: 120
        source: tick.shown ? "icons/check" : leaf.picture
    }
    Amount { anchors.horizontalCenter: parent.horizontalCenter; y: 202; icon: "icons/diamond"; text: "+" + leaf.diamonds }
}
