import QtQuick
import Evermarch

// What a kill pays, on its way to the header. It is seen only while the fight is.
Item {
    visible: Covers.any === 0

    CoinTier { id: coin; set: "CoinAnimation" }
    RewardFlight { manager: "CoinAnimationManager"; picture: coin.icon }
    RewardFlight { manager: "ExpAnimationManager"; picture: "icons/exp" }
    RewardFlight { manager: "SoulAnimationManager"; picture: "icons/soul" }
}
