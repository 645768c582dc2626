import QtQuick
import Evermarch

// Buttons side by side. Each takes its width from `share`.
Row {
    property int count: 2
    readonly property int share: (width - (count - 1) * spacing) / count

    width: parent?.width ?? 0
    spacing: Theme.gap
}
