import QtQuick
import Evermarch

// The footer's castle: locked until its stage, then for sale, then the way in.
Item {
    // A building's markers count only while it stands.
    component WhileBuilt: Shown { anchors.fill: parent }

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
            objects: Game.variants("FestungsManager.Have", [
                "Schmied", "Taverne", "Mauer", "Farm", "Seelenernter",
                "Armory", "SeelenSchmiede", "Totems", "Market", "SchattenSchmiede"
            ], "ToBuild")
        }
        WhileBuilt { object: "FestungsManager.SchmiedButton"; SmithBadge {} }
        WhileBuilt { object: "FestungsManager.SeelenernterButton"; HarvesterBadge {} }
        WhileBuilt { object: "FestungsManager.SeelenschmiedeButton"; SoulForgeBadge {} }
        WhileBuilt { object: "FestungsManager.SchattenschmiedeButton"; ShadowForgeBadge {} }
        WhileBuilt { object: "FestungsManager.TotemsButton"; TotemBadge {} }
        WhileBuilt { object: "FestungsManager.FarmButton"; PetBadge {} }
        WhileBuilt { object: "FestungsManager.TaverneButton"; TavernBadge {} }
        WhileBuilt { object: "FestungsManager.MarketButton"; MarketBadge {} }
        WhileBuilt { object: "FestungsManager.MauerButton"; Badge { objects: ["MauerManager.haveUpgrade2"] } }
    }
}
