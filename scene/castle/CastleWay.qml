import QtQuick
import Evermarch

// Where a building of the castle is to be had, for the locks of its short cuts elsewhere: the castle
// opens at a stage, is then built, and then holds the building's site.
Item {
    // In lower case, as in "build the farm"; left out where the lock is narrow.
    property string building
    // Its name in the shortest of the three texts, which even a narrow lock holds.
    property string called: building
    readonly property string text: {
        if (open.shown)
            return building === "" ? "Build it in\nthe castle" : "Build the " + building + "\nin the castle"
        if (locked.shown)
            return (called === "" ? "In the castle," : "Castle " + called + ",") + "\nfrom stage " + stage.text.replace(/\D/g, "")
        return building === "" ? "Build the\ncastle first" : "Build the castle,\nthen the " + building
    }
    // A tap leads to the site once the castle stands. Before its stage, it says so as the footer's
    // castle does; and it buys nothing while the castle is for sale.
    readonly property string press: locked.shown && !open.shown ? "FestungsManager.BuyFestung" : ""
    readonly property string destination: open.shown ? "Festung" : ""

    SceneObject { id: locked; name: "FestungsManager.LockedFestungButton" }
    SceneObject { id: open; name: "FestungsManager.HomeFestungsButton" }
    SceneObject { id: stage; name: "FestungsManager.NeedStageText" }
}
