import QtQuick
import Evermarch

// One of the four skips. Its button only asks: the confirmation takes the diamonds.
OfferCard {
    id: card

    required property int number
    required property int hours

    picture: "timeskips/skip" + number
    title.text: hours === 1 ? "1 hour" : hours + " hours"
    detail.text: 60 * hours + " monsters"

    BuyButton {
        anchors.fill: parent
        action: "TimeskipManager.Timeskip_" + card.number
        name: "Skip " + card.title.text
        tone: Theme.skyTone
        gain: "Choose"
        price: "-" + 3 * card.hours
        currency: "icons/diamond"
    }
}
