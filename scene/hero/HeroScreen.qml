import QtQuick
import Evermarch

// The hero at full size, among the controls.
FullScreen {
    id: screen
    // The sky beside the helmet switch, above the hero's head.
    noticeSpot: Qt.rect(290, 458, 772, 200)

    Backdrop { view: "CharScreen" }
    Hero { x: 120; y: 456; width: 840; view: "Char" }
    SpeechBubble { x: 502; y: 448; view: "Char" }

    // The editor's sheets cast no shade, so the controls that they block would still look ready.
    OneOf { id: editor; names: Game.variants("Navigation.", ["CharEditor", "SkinColor", "Hair", "Face"], "Screen") }
    HeroControls { visible: editor.number === 0; wayBack: !screen.beneath }
}
