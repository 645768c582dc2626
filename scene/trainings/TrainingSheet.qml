pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

Sheet {
    title: "Training"

    Vista {
        picture: "places/training"

        VistaCaption { text: "Train for 30 minutes. Each full bar earns a level." }
    }
    Repeater {
        model: Slots.all

        TrainingCard {
            id: card

            required property int index
            required property var modelData

            number: index + 1
            title: modelData.stat
            tileColor: modelData.color

            SceneObject { id: active; name: "TrainingManager.Boost" + card.number + "Active" }
            SceneObject { id: left; name: "TrainingManager.boost" + card.number + "TrainingTimeText" }
            TileButton {
                anchors.fill: parent
                location: "WatchTraining" + card.number
                name: "Train " + card.title
                tone: active.shown ? Theme.plainTone : Theme.goTone
                picture: active.shown ? "icons/clock" : "icons/training"
                caption: active.shown ? Clock.read(left.text) : "Train"

                Badge { objects: ["TrainingManager.Boost" + card.number + "HaveAdToWatch2"] }
            }
        }
    }
    TrainingCard {
        number: 5
        title: "Kill rewards"
        tileColor: Theme.experience

        SceneObject { id: resting; name: "TrainingManager.Boost5HaveAdToWatch" }
        InkLabel {
            anchors.fill: parent
            size: Theme.smallText
            align: Qt.AlignHCenter
            wrap: true
            color: resting.shown ? Theme.bad : Theme.good
            text: resting.shown ? "Train all four at once" : "All four are training"
        }
    }
}
