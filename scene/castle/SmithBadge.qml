import QtQuick
import Evermarch

// Marks a way to the smith while one of the timers can be made faster.
Badge {
    objects: Game.family("AutomatorManager.haveUpgrade", 4)
}
