import QtQuick
import Evermarch

// All notices, where they cover no control: in the sky of the home view, above an open sheet or
// popup, or over the header's numbers if nothing else is free.
NoticeLane {
    readonly property bool atHome: Covers.any === 0
    readonly property real headroom: Covers.edge - Theme.headerHeight
    readonly property bool overHeader: !atHome && headroom < 180
    // Below whatever else is in the sky.
    readonly property int skyTop: !hero.shown ? 856 : speech.shown ? 780 : 600
    readonly property int skyBottom: 1048
    // Three notices of one line.
    readonly property int usualRoom: 304

    objectName: "notices"
    x: overHeader ? 204 : (Theme.canvasWidth - width) / 2
    y: atHome ? skyTop : overHeader ? Theme.headerHeight - height - 6 : Theme.headerHeight + 12
    width: atHome ? 680 : 864
    room: atHome ? Math.max(usualRoom, skyBottom - skyTop)
                 : overHeader ? Theme.headerHeight - 12 : Math.min(usualRoom, headroom - 20)

    SceneObject { id: hero; name: "Controller.PlayerHome" }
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
    Notice {
        object: "RebirthManager.NeedStageText"
        refusal: true
        icon: "icons/lock"
        titleObject: "RebirthManager.NeedStagePopUpText"
    }
    DeadNotice {}
    ForgeNotice {
        object: "SeelenSchmiedeManager.SoulStoneReward"
        icon: "icons/soul-stone"
        goods: "soul stones"
        amountObject: "SeelenSchmiedeManager.soulStoneRewardText"
    }
    ForgeNotice {
        object: "SchattenSchmiedeManager.ShadowRunesReward"
        icon: "icons/shadow-rune"
        goods: "shadow runes"
        amountObject: "SchattenSchmiedeManager.shadowRunesRewardText"
    }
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
