import QtQuick
import Evermarch

// The `icon` of the coin in which an amount is shown.
OneOf {
    // What follows the tier in the names of the amount's four coins, as in "Header".
    property string set
    readonly property string icon: set === "" ? "" : Theme.coinIcons[Math.max(0, number - 1)]

    names: set === "" ? [] : Game.variants("CoinManager.", ["Kupfer", "Silber", "Gold", "Platin"], "Münze" + set)
}
