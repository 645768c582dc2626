import QtQuick
import Evermarch

// Marks a way to the totems while one of them can be raised.
Badge {
    objects: Game.family("TotemsManager.haveUpgrade", 4)
}
