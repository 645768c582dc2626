import QtQuick
import Evermarch

// What the header stands on: a solid bar, or a veil through which the screen beneath shows.
Item {
    anchors.fill: parent

    Shown {
        anchors.fill: parent
        object: "SettingsManager.HeaderSolid"

        HeaderBar { anchors.fill: parent }
    }
    Shown {
        anchors.fill: parent
        object: "SettingsManager.HeaderTransparent"

        // A sheet's shade ends at the header, and goes on here beneath the numbers.
        Rectangle { anchors.fill: parent; visible: Covers.shaded > 0; color: Theme.shadow }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.veil }
                GradientStop { position: 1; color: Qt.alpha(Theme.veil, 0) }
            }
        }
    }
}
