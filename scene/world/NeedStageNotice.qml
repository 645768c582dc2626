import QtQuick
import Evermarch

Notice {
    object: "MapManager.ShowNeedStage"
    refusal: true
    icon: "icons/castle"
    title: "The castle is still locked"

    Label { color: Theme.gold; object: "FestungsManager.NeedStageText" }
}
