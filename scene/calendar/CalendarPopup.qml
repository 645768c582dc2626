pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

Popup {
    title: "Daily reward"
    closeTo: "Menu"

    SceneObject { id: offered; name: "DailyRewardManager.ClaimButton" }
    OneOf { id: nextDay; names: Game.family("DailyRewardManager.Day", 7, "Active") }

    Paragraph {
        align: Qt.AlignHCenter
        text: "Claim free diamonds once a day. If you miss a day, the calendar waits for you."
    }
    Flow {
        id: leaves
        width: parent.width
        spacing: 14

        Repeater {
            model: 6

            CalendarDay {
                required property int index

                width: (leaves.width - 2 * leaves.spacing) / 3
                day: index + 1
                diamonds: day
                open: offered.shown
            }
        }
        CalendarDay {
            width: leaves.width
            day: 7
            diamonds: 10
            picture: "icons/chest"
            open: offered.shown

            // The week's great prize spills over to both sides.
            Repeater {
                model: [-3, 3, -2, 2, -1, 1]

                Icon {
                    required property int modelData

                    anchors { centerIn: parent; horizontalCenterOffset: 30 * Math.sign(modelData) + 104 * modelData }
                    size: 116 - 20 * Math.abs(modelData)
                    source: Math.abs(modelData) === 3 ? "icons/sparkle" : "icons/diamond"
                }
            }
        }
    }
    Button {
        width: parent.width
        visible: offered.shown && nextDay.number > 0
        action: "DailyRewardManager.ClaimDailyReward" + Math.max(1, nextDay.number)
        thenTo: "Home"
        name: "Claim"
        tone: Theme.goTone
        icon: "icons/diamond"
        text: "Claim day " + nextDay.number
        textSize: Theme.largeText
    }
    Explanation {
        visible: !offered.shown
        picture: "icons/moon"
        text: "You have had today's reward. Come back tomorrow for day " + nextDay.number + "!"
    }
}
