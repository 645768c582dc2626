import QtQuick
import Evermarch

// The lane for all notices, where they cover no control: in the sky of the home view, or over the
// header while anything else is open.
Column {
    x: 200
    y: Covers.any > 0 ? Theme.headerHeight - height : speech.shown ? 790 : 600
    spacing: 8

    SceneObject { id: speech; name: "SpruchManager.ShowSprechblase" }

    NeedStageNotice {}
    RegionBanner {}
    VillagersNotice {}
    NoItemNotice {}
    NewLookNotice {}
    LevelUpNotice {}
    NewCoinNotice {}
    SkillBlockedNotice {}
    PrestigeDoneNotice {}
    RebirthDoneNotice {}
    Notice { object: "RebirthManager.NeedStageText"; icon: "icons/lock"; titleObject: "RebirthManager.NeedStagePopUpText" }
    DeadNotice {}
    ForgeNotice { object: "SeelenSchmiedeManager.SoulStoneReward"; icon: "icons/soul-stone"; goods: "soul stones"; amountObject: "SeelenSchmiedeManager.soulStoneRewardText" }
    ForgeNotice { object: "SchattenSchmiedeManager.ShadowRunesReward"; icon: "icons/shadow-rune"; goods: "shadow runes"; amountObject: "SchattenSchmiedeManager.shadowRunesRewardText" }
    QuestRewardNotice {}
    GuideRewardNotice {}
    DailyRewardNotice {}
    AchievementNotice {}
    Repeater { model: Minions.all; MinionLevelUpNotice { required property var modelData; minion: modelData } }
    ExchangeNotice {}
    OfflineRewardNotice {}
    TimeskipNotice {}
    DiamondsNotice {}
    GoblinNotice { kind: "Gold"; loot: "coins"; coinSet: "GoblinReward" }
    GoblinNotice { kind: "Exp"; loot: "experience"; lootIcon: "icons/exp" }
    GoblinNotice { kind: "Soul"; loot: "souls"; lootIcon: "icons/soul" }
    GoblinNotice { kind: "Material"; loot: "material"; lootIcon: "icons/material" }
}
