import QtQuick
import Evermarch

Notice {
    object: "MapManager.ShowNeedStage"
    icon: "icons/castle"
    title: "The castle is still locked"

    Label { object: "FestungsManager.NeedStageText" }
}
