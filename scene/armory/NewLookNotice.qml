import QtQuick
import Evermarch

Notice {
    object: "ArmoryManager.ChangedSkinPopUp"
    icon: "icons/transmog"
    title: "You wear a new look!"
}
