import QtQuick
import Evermarch

Popup {
    title: "Time skip"
    closeTo: "Menu"

    Paragraph {
        align: Qt.AlignHCenter
        text: "Get the loot of hours of fighting at once, as on your highest stage. "
            + "The market's kill power adds more monsters."
    }
    TimeskipCard { number: 1; tileColor: Theme.go }
    TimeskipCard { number: 2; tileColor: Theme.sky }
    TimeskipCard { number: 3; tileColor: Theme.gem }
    TimeskipCard { number: 4; tileColor: Theme.danger }
    DiamondBalance {}
}
