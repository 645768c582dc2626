import QtQuick
import Evermarch

// The armory, with the comparison of a viewed item over it.
Item {
    Sheet {
        title: "Armory"
        closeTo: "Festung"
        head: [
            ArmoryHall {},
            ArmoryTabs {}
        ]

        Item {
            width: parent.width
            height: 700

            OnDemand { object: "ArmoryManager.WeaponScreen"; ArmoryShelf { slot: Slots.all[0] } }
            OnDemand { object: "ArmoryManager.ShieldScreen"; ArmoryShelf { slot: Slots.all[1] } }
            OnDemand { object: "ArmoryManager.ArmorScreen"; ArmoryShelf { slot: Slots.all[2] } }
            OnDemand { object: "ArmoryManager.HealScreen"; ArmoryShelf { slot: Slots.all[3] } }
        }
        ArmorySwitches {}
    }

    OnDemand { object: "ArmoryManager.InfoScreen"; ItemComparison { slot: Slots.all[0] } }
    OnDemand { object: "ArmoryManager.ShieldInfoScreen"; ItemComparison { slot: Slots.all[1] } }
    OnDemand { object: "ArmoryManager.ArmorInfoScreen"; ItemComparison { slot: Slots.all[2] } }
    OnDemand { object: "ArmoryManager.HealInfoScreen"; ItemComparison { slot: Slots.all[3] } }
}
