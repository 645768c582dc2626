import QtQuick
import Evermarch

// The four item panels of the hero screen.
Item {
    anchors.fill: parent

    OnDemand { object: "ArmoryManager.InfoCharScreen"; HeroItemPopup { slot: Slots.all[0] } }
    OnDemand { object: "ArmoryManager.ShieldInfoCharScreen"; HeroItemPopup { slot: Slots.all[1] } }
    OnDemand { object: "ArmoryManager.ArmorInfoCharScreen"; HeroItemPopup { slot: Slots.all[2] } }
    OnDemand { object: "ArmoryManager.HealInfoCharScreen"; HeroItemPopup { slot: Slots.all[3] } }
}
