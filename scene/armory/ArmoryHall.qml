pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// The hero in the armory's hall, beside what the open tab's items add up to.
Vista {
    id: hall

    picture: "places/armory"

    Hero { x: 30; y: hall.height - height - 4; width: 380; view: "Arm" }
    Repeater {
        model: Slots.all

        ArmoryTotals { required property var modelData; slot: modelData }
    }
}
