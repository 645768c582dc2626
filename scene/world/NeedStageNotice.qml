import QtQuick
import Evermarch

Notice {
    object: "MapManager.ShowNeedStage"
    icon: "icons/castle"
    title: "The castle needs a higher stage!"

    Label { object: "FestungsManager.NeedStageText" }
}
