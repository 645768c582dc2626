import QtQuick
import Evermarch

// Holds what the rules move: it stands as far from its own place as `object` from its start.
Item {
    property alias object: binding.name

    transform: Translate { x: binding.x; y: binding.y }

    SceneObject { id: binding }
}
