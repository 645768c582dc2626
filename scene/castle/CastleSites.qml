import QtQuick
import Evermarch

// The eleven sites, from the back to the front. What is put into one lies on its name plate.
Item {
    CastleSite {
        foot: Qt.point(900, 800); extent: Qt.size(640, 600); art: "keep"; title: "Castle"
        word: "Festung"; building: "HomeFestungsButton"; door: "HomeFestungsButton"; location: "CastleName"
        // The castle's name is shown nowhere else, so a long one takes two lines.
        sign {
            object: "FestungsManager.castleNameText"
            typed: true
            text: sign.value.trim() || "Name your castle"
            wrap: true
            maximumWidth: 520
        }

        // Low on the plate, where a neighbour's plate does not reach.
        Icon { x: parent.width - 48; y: parent.height - 40; source: "icons/pencil" }
    }
    CastleSite {
        foot: Qt.point(350, 690); art: "armory"; title: "Armory"
        word: "Armory"; location: "Armory"
    }
    CastleSite {
        foot: Qt.point(1450, 690); art: "soul-harvester"; title: "Soul harvester"
        word: "Seelenernter"; location: "Seelenernter"

        HarvesterBadge {}
    }
    CastleSite {
        foot: Qt.point(350, 1240); art: "smith"; title: "Smith"
        word: "Schmied"; building: "Schmiede"; location: "Automator"

        SmithBadge {}
    }
    CastleSite {
        foot: Qt.point(1450, 1240); art: "soul-forge"; title: "Soul forge"
        word: "SeelenSchmiede"; building: "SoulForge"; door: "SeelenschmiedeButton"; location: "Seelenschmiede"

        SoulForgeBadge {}
    }
    CastleSite {
        foot: Qt.point(900, 1460); art: "market"; title: "Market"
        word: "Market"; location: "Market"

        MarketBadge {}
    }
    CastleSite {
        foot: Qt.point(350, 1780); art: "tavern"; title: "Tavern"
        word: "Taverne"; location: "Taverne"

        TavernBadge {}
    }
    CastleSite {
        foot: Qt.point(1450, 1780); art: "shadow-forge"; title: "Shadow forge"
        word: "SchattenSchmiede"; building: "ShadowForge"; door: "SchattenschmiedeButton"; location: "Schattenschmiede"
        currency: "icons/soul-stone"
        lock: "FestungsManager.SchattenSchmiedeButtonLocked"

        ShadowForgeBadge {}
    }
    CastleSite {
        foot: Qt.point(900, 2080); art: "wall-gate"; title: "Wall"
        word: "Mauer"; building: "MauerButton"; location: "Mauer"

        Badge { objects: ["MauerManager.haveUpgrade"] }
    }
    CastleSite {
        foot: Qt.point(350, 2400); art: "farm"; title: "Farm"
        word: "Farm"; location: "Farm"

        PetBadge {}
    }
    CastleSite {
        foot: Qt.point(1450, 2400); art: "totems"; title: "Hero totems"
        word: "Totems"; location: "Totems"

        TotemBadge {}
    }
}
