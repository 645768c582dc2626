import QtQuick

// Knocks a figure back by its `recoil`, once the other's blow has had time to arrive.
SequentialAnimation {
    id: flinch

    required property Item figure
    required property real distance
    required property int delay

    PauseAnimation { duration: flinch.delay }
    NumberAnimation { target: flinch.figure; property: "recoil"; from: flinch.distance; to: 0; duration: 120 }
}
