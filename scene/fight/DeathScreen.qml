import QtQuick
import Evermarch

// Lies over the fight alone, so that a fallen hero can still be made stronger.
Item {
    Rectangle { anchors.fill: parent; color: Theme.shadow; opacity: 0.6 }

    Board {
        x: 200
        y: 620
        width: 680
        height: 224
        radius: 32
        borderColor: Theme.danger

        Amount {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            icon: "icons/skull"
            size: 64
            color: Theme.danger
            text: "Defeated!"
        }
        Label {
            anchors { fill: parent; margins: 24; topMargin: 104 }
            size: Theme.smallText
            wrap: true
            text: "The stage starts over. A fall to one of its first four enemies costs a stage."
        }
    }

    SceneObject { id: countdown; name: "PlayerDeathManager.deathTimer" }
    SceneObject { id: seconds; name: "PlayerDeathManager.deathTimerText" }
    SceneObject { id: prompt; name: "PlayerDeathManager.pressToRevive" }
    Button {
        x: 280
        y: 1232
        width: 520
        action: "PlayerDeathManager.ReviveButton"
        tone: prompt.shown ? Theme.goTone : Theme.offTone
        icon: countdown.shown ? "icons/clock" : "icons/heart"
        text: countdown.shown ? "Revive in " + seconds.text + " s" : "Revive"
        textSize: Theme.largeText
    }
}
