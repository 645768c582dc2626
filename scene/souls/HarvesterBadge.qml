import QtQuick
import Evermarch

// Marks a way to the soul harvester while it has an upgrade to buy.
Badge {
    objects: ["SeelenernterManager.HaveSeelenernterUpgrade", "SeelenernterManager.HaveSoulPerLevelUpgrade"]
}
