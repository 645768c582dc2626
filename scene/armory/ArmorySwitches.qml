import QtQuick
import Evermarch

// Auto-equip, and beside it the transmog switch once a look is worn.
ButtonRow {
    id: switches

    count: looks.shown ? 2 : 1

    Item {
        width: switches.share
        height: Theme.touch

        Toggle {
            visible: offered.shown
            name: "Auto-equip"
            icon: looks.shown ? "" : "icons/auto"
            action: "ArmoryManager.SwitchAutoEquip"
            on: setting.number === 2

            SceneObject { id: offered; name: "ArmoryManager.AutoEquipButton" }
            OneOf { id: setting; names: Game.variants("ArmoryManager.AutoEquipButton", ["OFF", "ON"]) }
        }
        Lock { object: "ArmoryManager.LockedAutoEquip"; text: "Auto-equip opens at stage " + value }
    }
    Shown {
        id: looks
        width: switches.share
        height: Theme.touch
        object: "CharScreenManager.TransmogOnOffArmoryButton"

        SceneObject { id: worn; name: "ArmoryManager.TransmogOn" }
        Toggle { visible: worn.shown; on: true; name: "Transmogs"; action: "CharScreenManager.TransmogSwitchOff" }
        Toggle { visible: !worn.shown; on: false; name: "Transmogs"; action: "CharScreenManager.TransmogSwitchOn" }
    }
}
