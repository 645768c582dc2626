import QtQuick
import Evermarch

// A square picture, as a rule one of art/icons.
Picture {
    property int size: 56

    width: size
    height: size
}
