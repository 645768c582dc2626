import QtQuick
import Evermarch

// A progress bar: the `fill` object in front, its `eased` twin trailing behind, a `label` on top,
// and an `icon` on the left end if the label needs one to say what it counts.
Board {
    id: bar

    property alias icon: picture.source
    property alias fill: front.name
    property alias eased: trail.name
    property alias label: caption.object
    property alias text: caption.text
    property alias size: caption.size
    property color fillColor: Theme.go
    readonly property int inset: Theme.line
    // The fills start from under the icon's edge, so that the icon hides none of the progress.
    readonly property int lead: picture.visible ? picture.width - 2 * inset : 0

    // In steps of two units, so that a creeping bar is not painted anew in every frame.
    function lengthOf(part: real): real {
        return 2 * Math.round((width - 2 * inset - lead) * Math.max(0, Math.min(1, part)) / 2)
    }

    implicitWidth: 360
    implicitHeight: 60
    radius: height / 2

    SceneObject { id: front }
    SceneObject { id: trail }
    // A short fill is a dot, which stays inside the round end.
    Plate {
        x: bar.inset + bar.lead
        y: (bar.height - height) / 2
        width: bar.lengthOf(trail.fill)
        height: Math.min(width, bar.height - 2 * bar.inset)
        visible: trail.fill > front.fill
        radius: bar.radius
        color: Theme.row
        restless: true
    }
    Plate {
        x: bar.inset + bar.lead
        y: (bar.height - height) / 2
        width: bar.lengthOf(front.fill)
        height: Math.min(width, bar.height - 2 * bar.inset)
        radius: bar.radius
        color: bar.fillColor
        gloss: true
        restless: true
    }
    Icon {
        id: picture
        x: -4
        anchors.verticalCenter: parent.verticalCenter
        size: bar.height + 8
        visible: source.length > 0
    }
    Label {
        id: caption
        anchors { fill: parent; leftMargin: picture.visible ? picture.width - 4 : 12; rightMargin: 12 }
        size: Theme.smallText
    }
}
