import QtQuick
import Evermarch

// The menu's short cut to a building of the castle, locked until that stands.
Item {
    id: entry

    // Its name, which is also its location.
    required property string building
    property alias built: button.object
    property alias picture: button.picture
    default property alias content: button.content

    width: button.width
    height: button.height

    MenuTile { id: button; caption: entry.building; location: entry.building }
    TileLock {
        tile: button
        object: "FestungsManager." + entry.building + "ButtonLocked"
        text: way.text
        tapAction: way.press
        tapLocation: way.destination
    }
    CastleWay { id: way; building: entry.building.toLowerCase() }
}
