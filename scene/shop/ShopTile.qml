import QtQuick
import Evermarch

// The menu's way to the shop, marked while its offer waits, or with a clock while that rests.
MenuTile {
    picture: "icons/shop"
    caption: "Shop"
    location: "Shop"

    Badge { objects: ["AdsManager.ShowDiamond"] }
    Shown {
        anchors { right: parent.right; top: parent.top; margins: 16 }
        width: 56
        height: 56
        object: "AdsManager.HaveAdSupport"

        Icon { source: "icons/clock" }
    }
}
