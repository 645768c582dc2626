import QtQuick
import Evermarch

// The look editor's first page.
Sheet {
    title: "Looks"
    closeTo: "Charakter"
    shaded: false

    ButtonRow {
        id: row
        count: 4

        TileButton { width: row.share; height: 224; picture: "icons/skin"; caption: "Skin"; location: "Skin" }
        TileButton { width: row.share; height: 224; picture: "icons/hair"; caption: "Hair"; location: "Hair" }
        TileButton { width: row.share; height: 224; picture: "icons/face"; caption: "Face"; location: "Face" }
        TileButton {
            width: row.share
            height: 224
            tone: Theme.goTone
            picture: "icons/dice"
            caption: "Random"
            action: "CharScreenManager.RandomLook"
        }
    }
}
