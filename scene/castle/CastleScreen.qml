import QtQuick
import Evermarch

// The castle's grounds, with the controls that float over them and the balances beneath.
FullScreen {
    id: screen
    // Notices stand on a strip above the balances, which the grounds give up while they show.
    noticeFloor: purses.y - Theme.gap / 2

    // The header stands on a band of its own, so that no tower or name plate of the grounds shows
    // between its rows, however far they are zoomed or dragged.
    HeaderBar { id: band; width: parent.width; height: Theme.headerHeight }
    CastleGrounds {
        id: grounds
        anchors { left: parent.left; right: parent.right; top: band.bottom; bottom: purses.top; bottomMargin: Covers.foot }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: grounds.bottom; bottom: purses.top }
        visible: Covers.foot > 0
        color: Theme.frameShade
    }
    CastlePurses { id: purses; anchors { bottom: parent.bottom; bottomMargin: Theme.footerHeight } }

    Row {
        x: Theme.gap
        y: Theme.headerHeight + Theme.gap
        spacing: Theme.gap

        ZoomButton { way: "Out"; action: "CameraZoom.ScaleDown" }
        ZoomButton { way: "In"; action: "CameraZoom.ScaleUp" }
    }
    Row {
        x: parent.width - width - Theme.gap
        y: Theme.headerHeight + Theme.gap
        spacing: Theme.gap

        TileButton {
            height: Theme.touch
            picture: "icons/villager"
            name: "Villagers"
            caption: villagers.text
            action: "FestungsManager.ShowEinwohnerBoost"

            SceneObject { id: villagers; name: "FestungsManager.einwohnerTotalText" }
        }
        // Its place is kept, so that the villagers stay put.
        Item {
            width: Theme.touch
            height: Theme.touch

            CloseButton { anchors.fill: parent; visible: !screen.beneath; location: "BackToBattle" }
        }
    }
}
