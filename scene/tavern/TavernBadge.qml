import QtQuick
import Evermarch

// Marks a way to the tavern while a minion is idle, can be hired, or has a level to bring home.
Badge {
    objects: Minions.all.map(minion => minion.lower + "NotOnQuest")
        .concat(Minions.all.map(minion => minion.upper + "LevelUp3"))
        .concat(Minions.all.slice(1).map(minion => "TaverneManager.HaveToBuy" + minion.number))
}
