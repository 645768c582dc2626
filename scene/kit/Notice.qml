import QtQuick
import Evermarch

// A message in a `NoticeLane`, which comes and goes by itself while the rules show `object`. It
// takes no taps. Further content stands beside the `title`, or under it if that is too tight.
Plate {
    id: notice

    property alias object: binding.name
    property alias icon: picture.source
    property alias title: heading.text
    property alias titleObject: heading.object
    // It says why something cannot be done. All others bring good news, and look it.
    property bool refusal: false
    default property alias content: details.data
    readonly property bool wanted: binding.shown
    // Smaller in a lane that must leave much in sight.
    readonly property bool compact: (parent as NoticeLane)?.compact ?? false
    readonly property int inset: compact ? 96 : 120
    // The room for the content.
    readonly property int room: width - inset - 24
    readonly property bool oneLine: details.height < 2 * Theme.smallText
                                    && heading.width + Theme.gap + details.implicitWidth <= room

    objectName: "notice"
    width: parent.width
    height: Math.max(compact ? 80 : 96, 2 * Math.round(words.height / 2) + (compact ? 16 : 32))
    visible: false
    radius: 32
    color: refusal ? Theme.bar : Theme.frameShade
    border: Theme.line
    borderColor: refusal ? Theme.danger : Theme.gold

    SceneObject { id: binding }
    Loader { anchors.centerIn: picture; active: notice.visible && !notice.refusal; sourceComponent: Burst {} }
    Icon {
        id: picture
        x: notice.compact ? 16 : 20
        anchors.verticalCenter: parent.verticalCenter
        size: (notice.refusal ? 72 : 84) - (notice.compact ? 16 : 0)
    }
    Item {
        id: words
        x: notice.inset
        anchors.verticalCenter: parent.verticalCenter
        height: notice.oneLine ? heading.height : heading.height + details.height

        Label {
            id: heading
            maximumWidth: notice.room
            size: notice.compact ? 40 : Theme.text
            color: notice.refusal ? Theme.white : Theme.gold
        }
        Flow {
            id: details
            x: notice.oneLine ? notice.room - implicitWidth : 0
            y: notice.oneLine ? Math.round((heading.height - height) / 2) : heading.height
            width: notice.room
            spacing: 12
        }
    }
}
