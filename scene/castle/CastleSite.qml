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
    property string currency: "icons/gem"
    // The object that bars the offer until a stage.
    property alias lock: barred.object
    property alias sign: plate.title
    default property alias content: corner.data
    readonly property real zoom: camera.scale

    x: foot.x * zoom
    y: foot.y * zoom

    SceneObject { id: camera; name: "CameraZoom.targetObject" }
    SceneObject { id: built; name: "FestungsManager." + site.building }
    SceneObject { id: price; name: "FestungsManager.buy" + site.word + "Text" }
    SceneObject { id: forSale; name: "FestungsManager.ToBuy" + site.word + "Button" }
    SceneObject { id: affordable; name: "FestungsManager.ToBuy" + site.word + "Background" }
    SceneObject { id: doorway; name: "FestungsManager." + site.door }

    Picture {
        id: picture
        x: -width / 2
        y: -height
        width: site.extent.width * site.zoom
        height: site.extent.height * site.zoom
        source: "castle/" + site.art
        // A glimpse of what could stand here.
        opacity: built.shown ? 1 : 0.45
    }
    Picture { anchors.fill: picture; visible: !built.shown; source: "castle/site" }
    Tappable {
        id: open
        anchors { horizontalCenter: picture.horizontalCenter; top: picture.top }
        width: Math.max(picture.width, plate.width)
        // A name plate of two lines hangs lower, clear of its neighbours.
        height: picture.height + plate.height - 16
        visible: doorway.shown
        name: site.title

        SiteSign {
            id: plate
            pressed: open.containsPress
            title.text: site.title

            // Keeps a badge clear of the last letter.
            Item { id: corner; anchors { fill: parent; rightMargin: -16; topMargin: -16 } }
        }
    }
    Tappable {
        id: offer
        x: -width / 2
        y: 88 - height
        width: Math.max(Theme.touch, tag.width)
        height: Theme.touch
        visible: forSale.shown
        action: "FestungsManager.Buy" + site.word
        name: "Build: " + site.title

        SiteSign {
            id: tag
            pressed: offer.containsPress
            tone: barred.shown ? [Theme.bar, Theme.bar] : affordable.shown ? Theme.goTone : Theme.offTone
            title.text: site.title
            note {
                icon: barred.shown ? "icons/lock" : site.currency
                text: barred.shown ? "Stage " + barred.value : price.text
            }

            Badge {
                anchors.margins: -22
                objects: site.word === "Festung" ? [] : ["FestungsManager.Have" + site.word + "ToBuild"]
            }
        }
    }
    Shown {
        id: barred
        anchors.fill: offer
        visible: shown && offer.visible

        // Takes the taps, and leaves the wheel to the grounds.
        MouseArea { anchors.fill: parent }
    }
}
