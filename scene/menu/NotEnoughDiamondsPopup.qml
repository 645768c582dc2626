import QtQuick
import Evermarch

Popup {
    title: "Too few diamonds"
    // Over a building of the castle it leads back there.
    closeTo: ["BackButtonNoDiamonds", "Automator", "Seelenschmiede", "Market"][building.number]

    OneOf { id: building; names: Game.variants("Navigation.", ["Automator", "SeelenSchmiede", "Market"], "Screen") }
    Emblem { picture: "icons/diamond" }
    Paragraph {
        align: Qt.AlignHCenter
        text: "Diamonds come from the guide's steps, the daily reward, "
            + "the shop's free offer and the market's rune exchange."
    }
    Button { width: parent.width; tone: Theme.goTone; icon: "icons/shop"; text: "To the shop"; location: "Shop" }
}
