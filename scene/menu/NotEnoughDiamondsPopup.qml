import QtQuick
import Evermarch

Popup {
    title: "Too few diamonds"
    closeTo: "BackButtonNoDiamonds"

    Emblem { picture: "icons/diamond" }
    Paragraph {
        align: Qt.AlignHCenter
        text: "Diamonds come from the guide's steps, the daily reward, the shop's free offer and the market's rune exchange."
    }
    Button { width: parent.width; tone: Theme.goTone; icon: "icons/shop"; text: "To the shop"; location: "Shop" }
}
