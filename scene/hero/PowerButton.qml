import QtQuick
import Evermarch

// The hero screen's way to the skills, the relics or the achievements. It is lit while the rules show `active`.
TileButton {
    property alias active: open.name
    property alias badge: mark.objects

    width: 252
    tone: open.shown ? Theme.skyTone : Theme.plainTone

    SceneObject { id: open }
    Badge { id: mark }
}
