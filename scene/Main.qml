import QtQuick
import Evermarch

// The canvas, with the scene's layers from the bottom up.
Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    clip: true

    SceneObject { id: farm; name: "Navigation.FarmScreen" }

    OnDemand { object: "Navigation.HomeScreen"; HomeView {} }

    // The screens that take the home view's place.
    OnDemand { object: "Navigation.FestungScreen"; unhurried: farm.shown; CastleScreen {} }
    OnDemand { object: "Navigation.MapScreen"; MapScreen {} }
    OnDemand { object: "Navigation.CharScreen"; HeroScreen {} }
    OnDemand { id: battery; object: "Navigation.BatterySaveScreen"; BatteryScreen {} }

    Shown {
        anchors.fill: parent
        object: "Navigation.HomeScreen"
        visible: shown && !start.shown

        Header {}
        Footer {}
        RewardFlights {}
        // Here, since the castle's button may call for the map's notice wherever the footer is.
        EveryFrame { frameAction: "MapManager.MapManagerRun" }
    }

    Sheets {}
    Popups {}

    // What lies over everything.
    OnDemand { object: "Navigation.NotEnoughDiamondsScreen"; NotEnoughDiamondsPopup {} }
    OnDemand { object: "OfflineManager.OfflineRewardScreen"; OfflineRewardPopup {} }
    OnDemand { object: "OfflineManager.OfflinePopUpScreen"; TripleRewardPopup {} }
    WatchPanels {}
    Notices { visible: !battery.shown && !ad.shown && !start.shown }
    OnDemand { id: ad; object: "LocalAds.Card"; AdCard {} }
    OnDemand { id: start; object: "Navigation.StartScreen"; StartScreen {} }
}
