import QtQuick
import Evermarch

// The canvas, with the scene's layers from the bottom up.
Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    clip: true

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

    // Sheets. Others open over the menu.
    OnDemand { object: "Navigation.MenuScreen"; MenuSheet {} }
    // Beneath the shop, since it stays open while the player fetches the diamonds for it.
    OnDemand { object: "TimeskipManager.TimeskipScreen"; TimeskipConfirmPopup {} }
    OnDemand { object: "Navigation.ShopScreen"; ShopSheet {} }
    OnDemand { object: "Navigation.SettingsScreen"; SettingsSheet {} }
    OnDemand { object: "Navigation.AchievementScreen"; AchievementSheet {} }
    OnDemand { object: "Navigation.UpgradesScreen"; UpgradesSheet {} }
    OnDemand { object: "Navigation.AutomatorScreen"; SmithSheet {} }
    OnDemand { object: "Navigation.SeelenernterScreen"; HarvesterSheet {} }
    OnDemand { object: "Navigation.SeelenSchmiedeScreen"; SoulForgeSheet {} }
    OnDemand { object: "Navigation.SchattenSchmiedeScreen"; ShadowForgeSheet {} }
    OnDemand { object: "Navigation.TotemScreen"; TotemSheet {} }
    OnDemand { object: "Navigation.MauerScreen"; WallSheet {} }
    OnDemand { object: "Navigation.TaverneScreen"; TavernScreen {} }
    OnDemand { object: "Navigation.MarketScreen"; MarketSheet {} }
    OnDemand { object: "Navigation.ArmoryScreen"; ArmorySheet {} }
    OnDemand { object: "Navigation.TrainingScreen"; TrainingSheet {} }
    OnDemand { id: farm; object: "Navigation.FarmScreen"; FarmSheet {} }
    OnDemand { object: "Navigation.ReliktScreen"; RelicSheet {} }
    OnDemand { object: "Navigation.SkillScreen"; SkillSheet {} }
    OnDemand {
        object: "Navigation.QuestScreen"

        Item {
            QuestSheet {}
            OnDemand { object: "QuestManager.AreYouSureQuestScreen"; SkipQuestPopup {} }
        }
    }
    OnDemand { object: "Navigation.StageInfoScreen"; StageInfoSheet {} }
    OnDemand { object: "Navigation.PlayerDataScreen"; PlayerDetailsSheet {} }
    OnDemand { object: "Navigation.PrestigeScreen"; PrestigeSheet {} }
    OnDemand { object: "Navigation.RebirthPopUpScreen"; RebirthSheet {} }
    OnDemand { object: "Navigation.CharEditorScreen"; LookSheet {} }
    OnDemand { object: "Navigation.SkinColorScreen"; SkinSheet {} }
    OnDemand { object: "Navigation.HairScreen"; HairSheet {} }
    OnDemand { object: "Navigation.FaceScreen"; FaceSheet {} }

    // Popups.
    OnDemand { object: "Navigation.TimeskipPopUpScreen"; TimeskipChoicePopup {} }
    OnDemand { object: "Navigation.OptionsPopUp"; OptionsPopup {} }
    OnDemand { object: "Navigation.CreditsPopUp"; CreditsPopup {} }
    OnDemand { object: "Navigation.PrivacyPopUp"; PrivacyPopup {} }
    OnDemand { object: "Navigation.APInfoScreen"; PointSourcesPopup {} }
    OnDemand { object: "Navigation.DailyRewardScreen"; CalendarPopup {} }
    OnDemand { object: "Navigation.MarketInfoScreen"; MarketHelpPopup {} }
    OnDemand { object: "Navigation.HomeInfoScreen"; HomeInfoPopup {} }
    OnDemand { object: "Navigation.PrestigeInfoScreen"; PrestigeHelpPopup {} }
    OnDemand { object: "Navigation.PrestigePopUpScreen"; PrestigeChoicePopup {} }
    OnDemand { object: "Navigation.PrePrestigeScreen"; PrestigeConfirmPopup {} }
    OnDemand { object: "Navigation.RebirthInfoScreen"; RebirthHelpPopup {} }
    OnDemand { object: "Navigation.RebirthAreYouSurePopUp"; RebirthQuestionPopup {} }
    OnDemand { object: "Navigation.PreRebirthScreen"; RebirthConfirmPopup {} }
    OnDemand { object: "Navigation.HeroNameScreen"; HeroNamePopup {} }
    OnDemand { object: "Navigation.CastleNameScreen"; CastleNamePopup {} }
    OnDemand { object: "Navigation.CharScreen"; HeroItemPopups {} }

    // What lies over everything.
    OnDemand { object: "Navigation.NotEnoughDiamondsScreen"; NotEnoughDiamondsPopup {} }
    OnDemand { object: "OfflineManager.OfflineRewardScreen"; OfflineRewardPopup {} }
    OnDemand { object: "OfflineManager.OfflinePopUpScreen"; TripleRewardPopup {} }
    WatchPanels {}
    Notices { visible: !battery.shown && !ad.shown && !start.shown }
    OnDemand { id: ad; object: "LocalAds.Card"; AdCard {} }
    OnDemand { id: start; object: "Navigation.StartScreen"; StartScreen {} }
}
