import QtQuick
import Evermarch

// The row of an upgrade whose objects' names begin with `prefix`.
OfferCard {
    id: card

    required property string prefix
    property string levelObject: prefix + "UpgradeLevelText"
    property alias buyAction: buy.action
    property alias currency: buy.currency

    height: 188
    tileColor: Theme.frame
    detail { object: card.levelObject; text: "Level " + detail.value }

    BuyButton {
        id: buy
        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
        name: "Upgrade " + card.title.text
        affordable: card.prefix + "UpgradeToBuy"
        label: card.prefix + "UpgradeText"
    }
}
