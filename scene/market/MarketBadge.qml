import QtQuick
import Evermarch

// Marks a way to the market while it has an upgrade to buy.
Badge {
    objects: ["MarketManager.HaveMarketUpgrade"]
}
