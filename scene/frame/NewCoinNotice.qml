import QtQuick
import Evermarch

Notice {
    id: notice

    object: "CoinManager.showNewCoinScreen"
    icon: Theme.coinIcons[newCoin.number]
    titleObject: "CoinManager.headlineText"

    OneOf { id: oldCoin; names: ["CoinManager.kupferLinks", "CoinManager.silberLinks", "CoinManager.goldLinks"] }
    OneOf { id: newCoin; names: ["CoinManager.silberRechts", "CoinManager.goldRechts", "CoinManager.platinRechts"] }
    Amount { icon: Theme.coinIcons[Math.max(0, oldCoin.number - 1)]; text: "1.00aa  =" }
    Amount { icon: notice.icon; text: "1.00" }
}
