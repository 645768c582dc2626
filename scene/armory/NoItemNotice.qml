import QtQuick
import Evermarch

Notice {
    id: notice

    object: "ArmoryManager.showNeedItemStage"
    refusal: true
    icon: "icons/armor"
    title: "No item equipped"

    Label {
        width: notice.room
        align: Qt.AlignLeft
        size: Theme.smallText
        wrap: true
        text: "Reach stage 101, then equip one in the castle's armory."
    }
}
