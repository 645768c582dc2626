pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// One leaf of the calendar: claimed, next in turn, or still to come. A tap claims it when it is due.
Button {
    id: leaf

    required property int day
    required property int diamonds
    // For a prize that is too great for a heap.
    property string picture
    // Whether today's reward is still to be had.
    property bool open: false
    readonly property bool due: open && next.shown
    // Where the diamonds lie in a heap of one to six, from the back to the front.
    readonly property var heaps: [
        [[0, 0]],
        [[30, -6], [-30, 8]],
        [[0, -22], [-34, 24], [34, 24]],
        [[0, -26], [-54, 2], [54, 2], [0, 28]],
        [[-32, -22], [32, -22], [-64, 24], [64, 24], [0, 24]],
        [[0, -32], [-34, -4], [34, -4], [-68, 28], [68, 28], [0, 28]]
    ]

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
        source: leaf.picture
        opacity: tick.shown ? 0.45 : 1

        Repeater {
            model: leaf.heaps[leaf.diamonds - 1] ?? []

            Icon {
                required property var modelData

                anchors { centerIn: parent; horizontalCenterOffset: modelData[0]; verticalCenterOffset: modelData[1] }
                size: leaf.diamonds < 3 ? 92 : 72
                source: "icons/diamond"
            }
        }
    }
    Icon { anchors.centerIn: prize; visible: tick.shown; size: 96; source: "icons/check" }
    Amount {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 202
        icon: "icons/diamond"
        text: "+" + leaf.diamonds
    }
}
