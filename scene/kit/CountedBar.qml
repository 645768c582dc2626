import QtQuick
import Evermarch

// A bar that reads "reached / needed". The names of its four objects begin with `prefix`.
Bar {
    id: bar

    required property string prefix
    // What follows the numbers, as in " min".
    property string unit

    fill: prefix + "Fill"
    eased: prefix + "FillSmooth"
    text: reached.text + " / " + needed.text + unit

    SceneObject { id: reached; name: bar.prefix + "CurrentText" }
    SceneObject { id: needed; name: bar.prefix + "NextText" }
}
