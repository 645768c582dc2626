import QtQuick
import Evermarch

// One site of the castle: scaffolding and a price, then the building, which opens its `location`.
// The picture follows the zoom; the plates keep their size, so they can always be read and hit.
Item {
    id: site

    // The middle of the picture's lower edge, and its size, in the units of the grounds.
    required property point foot
    property size extent: Qt.size(400, 400)
    required property string art
    required property string title
    // The building in the names of its offer, and the objects of its picture and its open button.
    required property string word
    property string building: word
    property string door: word + "Button"
    property alias location: open.location
    property alias currency: offer.currency
    property alias lock: offerLock
    property alias sign: lettering
    property alias signWidth: plate.width
    default property alias content: plate.data
    readonly property real zoom: camera.scale

    x: foot.x * zoom
    y: foot.y * zoom

    SceneObject { id: camera; name: "CameraZoom.targetObject" }
    SceneObject { id: built; name: "FestungsManager." + site.building }
    SceneObject { id: doorway; name: "FestungsManager." + site.door }

    Picture {
        id: picture
        x: -width / 2
        y: -height
        width: site.extent.width * site.zoom
        height: site.extent.height * site.zoom
        source: "castle/" + site.art
        // A glimpse of what could stand here.
        opacity: built.shown ? 1 : 0.3
    }
    Picture { anchors.fill: picture; visible: !built.shown; source: "castle/site" }
    Tappable {
        id: open
        anchors { horizontalCenter: picture.horizontalCenter; top: picture.top }
        width: Math.max(picture.width, plate.width)
        height: picture.height + 56
        visible: doorway.shown
        name: site.title

        Plate {
            id: plate
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: open.containsPress ? -8 : 0 }
            width: 312
            height: 76
            color: Theme.frame
            shade: Theme.frameShade
            lip: open.containsPress ? 2 : 10
            border: Theme.line
            borderColor: Theme.ink

            Label {
                id: lettering
                anchors { fill: parent; leftMargin: 16; rightMargin: 16; bottomMargin: 4 }
                size: Theme.smallText
                text: site.title
            }
        }
    }
    BuyButton {
        id: offer
        x: -width / 2
        y: -24
        width: 300
        object: "FestungsManager.ToBuy" + site.word + "Button"
        action: "FestungsManager.Buy" + site.word
        name: "Build: " + site.title
        affordable: "FestungsManager.ToBuy" + site.word + "Background"
        label: "FestungsManager.buy" + site.word + "Text"
        gain: site.title
        currency: "icons/gem"

        Badge { objects: site.word === "Festung" ? [] : ["FestungsManager.Have" + site.word + "ToBuild"] }
    }
    Item {
        anchors.fill: offer
        visible: offer.visible

        Lock { id: offerLock }
        Label { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top } visible: offerLock.shown; text: site.title }
    }
}
