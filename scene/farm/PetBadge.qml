import QtQuick
import Evermarch

// Marks a way to the farm while a pet can be adopted or has a level to collect.
Badge {
    objects: [...Game.family("PetManager.Pet", 6, "HavePet2"), ...Game.family("PetManager.Pet", 6, "HaveLevelUp3")]
}
