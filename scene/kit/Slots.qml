pragma Singleton
import QtQuick
import Evermarch

// The four equipment slots, with the words that they take in names of objects and of pictures.
// `infix` is for the names that leave the weapon unsaid.
QtObject {
    readonly property var all: [
        { word: "Weapon", lower: "weapon", art: "weapon", stat: "Damage", icon: "icons/sword",
          color: Theme.sky, coin: "Sword", infix: "", total: "Dps", shelf: "Weapons" },
        { word: "Shield", lower: "shield", art: "shield", stat: "Defence", icon: "icons/shield",
          color: Theme.go, coin: "Shield", infix: "Shield", total: "Def", shelf: "Shields" },
        { word: "Armor", lower: "armor", art: "armor", stat: "Health", icon: "icons/heart",
          color: Theme.gem, coin: "Armor", infix: "Armor", total: "LP", shelf: "Armor" },
        { word: "Heal", lower: "heal", art: "helmet", stat: "Healing", icon: "icons/heal",
          color: Theme.gold, coin: "Helm", infix: "Heal", total: "Lps", shelf: "Helmets" }
    ]
}
