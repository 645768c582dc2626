import QtQuick
import Evermarch

// A message that comes and goes by itself while the rules show `object`. It takes no taps.
// Further content stands in a row under the `title`.
Plate {
    id: notice

    property alias object: binding.name
    property alias icon: picture.source
    property alias title: heading.text
    property alias titleObject: heading.object
    default property alias content: details.data
    // The room for the content.
    readonly property int room: column.width

    implicitWidth: 680
    implicitHeight: Math.max(112, column.height + 36)
    visible: binding.shown
    radius: 32
    color: Theme.bar
    border: Theme.line
    borderColor: Theme.gold

    SceneObject { id: binding }
    Icon { id: picture; x: 24; anchors.verticalCenter: parent.verticalCenter; size: source ? 84 : 0 }
    Column {
        id: column
        anchors { left: picture.right; right: parent.right; margins: 20; verticalCenter: parent.verticalCenter }
        spacing: 4

        Label { id: heading; width: parent.width; align: Qt.AlignLeft; color: Theme.gold; wrap: true }
        Flow { id: details; width: parent.width; spacing: Theme.gap }
    }
}
