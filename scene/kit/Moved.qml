import QtQuick
import Evermarch

// Holds what the rules move: it stands as far from its own place as `object` from its start.
Item {
    property alias object: binding.name

    transform: Translate { x: binding.offset.x; y: binding.offset.y }

    SceneObject { id: binding }
}
