import QtQuick
import Evermarch

// The helmet is off meanwhile, and only "BackHairFace" puts it back.
Sheet {
    title: "Face"
    closeTo: "BackHairFace"
    shaded: false

    LookChoices { part: "face"; choices: Looks.faces; actions: "Face" }
}
