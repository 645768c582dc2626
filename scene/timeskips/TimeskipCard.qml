import QtQuick
import Evermarch

// One of the four skips. Its button only asks, the confirmation takes the diamonds; but it tells
// whether they will do.
OfferCard {
    id: card

    required property int number
    readonly property string prefix: "TimeskipManager.skip" + number

    picture: "timeskips/skip" + number
    title { object: prefix + "HoursText"; text: title.value + (title.value === "1" ? " hour" : " hours") }
    detail { object: prefix + "KillsText"; text: detail.value + " monsters" }

    BuyButton {
        anchors.fill: parent
        action: "TimeskipManager.Timeskip_" + card.number
        name: "Skip " + card.title.text
        affordable: card.prefix + "Affordable"
        payableTone: Theme.skyTone
        gain: "Choose"
        label: card.prefix + "PriceText"
        currency: "icons/diamond"
    }
}
