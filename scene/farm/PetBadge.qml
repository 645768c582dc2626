import QtQuick
import Evermarch

// Marks a way to the farm while a pet can be adopted or has a level to collect.
Badge {
    objects: Array.from({ length: 12 }, (_, index) =>
        "PetManager.Pet" + (index % 6 + 1) + (index < 6 ? "HavePet2" : "HaveLevelUp3"))
}
