import QtQuick
import Evermarch

// Damage, defence and healing, each in the middle of a third of one strip.
Well {
    component Total: Amount {
        required property int place
        readonly property int inset: 12
        readonly property real third: ((parent?.width ?? 0) - 2 * inset) / 3

        x: inset + Math.round(third * place + (third - width) / 2)
        y: Math.round(((parent?.height ?? 0) - height) / 2)
        size: 40
        maximumWidth: third - inset
    }

    Total { place: 0; icon: "icons/sword"; object: "Controller.damagePerSecondText" }
    Total { place: 1; icon: "icons/shield"; object: "Controller.defenceText" }
    Total { place: 2; icon: "icons/heal"; object: "Controller.healText" }
}
