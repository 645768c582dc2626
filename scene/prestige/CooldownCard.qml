import QtQuick
import Evermarch

// The wait before the next prestige or rebirth, while the rules show `object`. The button that
// ends it is put into it.
OfferCard {
    property alias object: binding.name

    implicitHeight: 208
    visible: binding.shown
    picture: "icons/clock"
    tileColor: Theme.frame
    title.text: Clock.read(title.value)
    detail.text: "until the next one"

    SceneObject { id: binding }
}
