import QtQuick
import Evermarch

// A plate in the ink outline, dark unless it is given another colour.
Plate {
    color: Theme.bar
    border: Theme.line
    borderColor: Theme.ink
}
