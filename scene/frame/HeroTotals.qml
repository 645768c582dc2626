import QtQuick
import Evermarch

// Damage, defence and healing, each in the middle of a third of one strip.
Well {
    width: 864
    height: 76

    component Total: Amount {
        required property int place

        x: 12 + 280 * place + Math.round((280 - width) / 2)
        y: 12
        size: 42
        maximumWidth: 268
    }

    Total { place: 0; icon: "icons/sword"; object: "Controller.damagePerSecondText" }
    Total { place: 1; icon: "icons/shield"; object: "Controller.defenceText" }
    Total { place: 2; icon: "icons/heal"; object: "Controller.healText" }
}
