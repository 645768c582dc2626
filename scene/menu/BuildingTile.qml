import QtQuick
import Evermarch

// The menu's short cut to a building of the castle, locked until that stands.
Item {
    id: entry

    // Its name, which is also its location.
    required property string building
    property alias built: tile.object
    property alias picture: tile.picture
    default property alias content: tile.content

    width: tile.width
    height: tile.height

    MenuTile { id: tile; caption: entry.building; location: entry.building }
    Lock {
        object: "FestungsManager." + entry.building + "ButtonLocked"
        text: "Build the castle's " + entry.building.toLowerCase()
    }
}
