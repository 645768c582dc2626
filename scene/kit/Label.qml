import QtQuick
import Evermarch

// White, outlined text for art and dark plates: a fixed `text`, or that of `object`.
Lettering {
    property alias object: binding.name
    // For a text of several lines that stand apart: the one to show, from 0.
    property int line: -1
    // The object's text, for a label that puts words around it.
    readonly property string value: line < 0 ? binding.text : binding.text.split("\n")[line] ?? ""

    text: value
    size: Theme.text
    color: Theme.white
    outline: Math.max(4, size / 10)
    outlineColor: Theme.ink

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    SceneObject { id: binding }
}
