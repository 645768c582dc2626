import QtQuick
import Evermarch

// The footer's castle: locked until its stage, then for sale, then the way in.
Item {
    SceneObject { id: locked; name: "FestungsManager.LockedFestungButton" }
    SceneObject { id: needStage; name: "FestungsManager.NeedStageText" }
    SceneObject { id: affordable; name: "FestungsManager.ToBuyFestungBackground" }
    SceneObject { id: inside; name: "Navigation.FestungScreen" }

    FooterButton {
        place: 2
        visible: locked.shown && !open.visible
        picture: "icons/castle"
        caption: needStage.text.replace(/^Need |!$/g, "")
        name: "Castle: " + needStage.text
        tone: Theme.offTone
        action: "FestungsManager.BuyFestung"

        Icon { x: 126; y: 50; source: "icons/lock" }
    }
    FooterButton {
        place: 2
        object: "FestungsManager.ToBuyFestungButton"
        picture: "icons/castle"
        name: "Build: Castle"
        tone: affordable.shown ? Theme.goTone : Theme.offTone
        action: "FestungsManager.BuyFestung"

        Amount {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 4 }
            maximumWidth: parent.width - 16
            size: Theme.smallText
            icon: "icons/gem"
            object: "FestungsManager.buyFestungText"
        }
    }
    FooterButton {
        id: open
        place: 2
        object: "FestungsManager.HomeFestungsButton"
        picture: "icons/castle"
        caption: "Castle"
        tone: inside.shown ? Theme.skyTone : Theme.plainTone
        location: inside.shown ? "BackToBattle" : "Festung"

        Badge {
            objects: Game.variants("FestungsManager.Have", ["Schmied", "Taverne", "Mauer", "Farm", "Seelenernter", "Armory",
                                                            "SeelenSchmiede", "Totems", "Market", "SchattenSchmiede"], "ToBuild")
        }
        // A building's markers count only while it stands.
        Shown { anchors.fill: parent; object: "FestungsManager.SchmiedButton"; SmithBadge {} }
        Shown { anchors.fill: parent; object: "FestungsManager.SeelenernterButton"; HarvesterBadge {} }
        Shown { anchors.fill: parent; object: "FestungsManager.SeelenschmiedeButton"; SoulForgeBadge {} }
        Shown { anchors.fill: parent; object: "FestungsManager.SchattenschmiedeButton"; ShadowForgeBadge {} }
        Shown { anchors.fill: parent; object: "FestungsManager.TotemsButton"; TotemBadge {} }
        Shown { anchors.fill: parent; object: "FestungsManager.FarmButton"; PetBadge {} }
        Shown { anchors.fill: parent; object: "FestungsManager.TaverneButton"; TavernBadge {} }
        Shown { anchors.fill: parent; object: "FestungsManager.MarketButton"; Badge { objects: ["MarketManager.HaveMarketUpgrade"] } }
        Shown { anchors.fill: parent; object: "FestungsManager.MauerButton"; Badge { objects: ["MauerManager.haveUpgrade2"] } }
    }
}
