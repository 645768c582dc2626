import QtQuick
import Evermarch

// Every sheet, from the bottom up. The others open over the menu.
Item {
    anchors.fill: parent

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
    OnDemand { object: "Navigation.FarmScreen"; FarmSheet {} }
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
}
