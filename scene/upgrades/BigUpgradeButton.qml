pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// Buys the cheapest upgrade. While none is affordable it leads to the upgrades instead.
Item {
    id: place

    width: 700
    height: 160

    Button {
        anchors.fill: parent
        object: "UpgradesManager.UpgradeScreenButtonBig"
        location: "UpgradesBigButton"
        icon: lastHolder.number > 0 ? Slots.all[lastHolder.number - 1].icon : "icons/upgrade"
        text: "Upgrades"
        textSize: Theme.largeText

        OneOf { id: lastHolder; names: Slots.all.map(slot => "UpgradesManager." + slot.lower + "BGNextButton") }
    }
    Repeater {
        model: Slots.all

        Button {
            id: button

            required property var modelData
            readonly property string prefix: "UpgradesManager." + modelData.lower

            anchors.fill: place
            object: "UpgradesManager.Upgrade" + modelData.word + "Button"
            action: "UpgradesManager.Buy" + modelData.word + "Upgrade"
            name: "Upgrade " + modelData.stat
            tone: Theme.goTone

            Icon { x: 32; y: 26; size: 104; source: button.modelData.icon }
            Label {
                x: 152
                y: 26
                width: 250
                align: Qt.AlignLeft
                size: Theme.largeText
                object: button.prefix + "ButtonLevelText"
            }
            Label { x: 152; y: 86; size: Theme.smallText; text: button.modelData.stat }
            Label {
                anchors { right: parent.right; rightMargin: 36 }
                y: 28
                maximumWidth: 260
                object: button.prefix + "UpgradeText"
                line: 0
            }
            Amount {
                anchors { right: parent.right; rightMargin: 36 }
                y: 80
                maximumWidth: 340
                coinSet: button.modelData.coin
                object: button.prefix + "UpgradeText"
                line: 1
            }
        }
    }
}
