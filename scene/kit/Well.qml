import QtQuick
import Evermarch

// The sunken pill in which a balance or a total lies.
Plate {
    radius: height / 2
    color: Theme.well
    border: 4
    borderColor: Theme.ink
}
