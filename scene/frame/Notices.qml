import QtQuick
import Evermarch

// All notices, where they cover no control and no text: in the sky of the home view, above the
// fighters' faces; above an open sheet or popup if it leaves room; in a free place of a screen that
// has one; or else at the foot of the screen, where the sheet, popup or screen gives way to them.
// The header stays whole, for its balances are what a screen spends.
NoticeLane {
    id: lane

    readonly property bool atHome: Covers.any === 0
    readonly property real headroom: Covers.edge - Theme.headerHeight
    readonly property var spot: atHome ? null : Covers.spot
    readonly property bool above: !atHome && spot === null && headroom >= 180
    readonly property bool atFoot: !atHome && spot === null && !above
    // Below the stage and its controls, and above the fighters' faces.
    readonly property int skyTop: !hero.shown ? 856 : speech.shown ? 780 : nextStage.shown ? 770 : 600
    readonly property int skyBottom: 960
    // Below a speech bubble or the next stage's button there is less sky, and they take turns there.
    readonly property bool pushedDown: hero.shown && (speech.shown || nextStage.shown)
    // Three notices of one line.
    readonly property int usualRoom: 304
    // Two of two lines: what a sheet gives up for them stays small.
    readonly property int footRoom: 264
    readonly property int sideMargin: Theme.gap

    objectName: "notices"
    x: spot ? spot.x : (Theme.canvasWidth - width) / 2
    y: atHome ? skyTop : spot ? spot.y : above ? Theme.headerHeight + 12 : Covers.floor - height
    width: atHome ? 680 : spot ? spot.width : Theme.canvasWidth - 2 * sideMargin
    room: atHome ? (pushedDown ? skyBottom - skyTop : Math.max(usualRoom, skyBottom - skyTop))
                 : spot ? spot.height : above ? Math.min(usualRoom, headroom - 20) : footRoom
    compact: atHome || spot !== null
    spacing: compact ? 6 : 8

    Binding { target: Covers; property: "foot"; value: lane.visible && lane.atFoot && lane.height > 0 ? lane.height + Theme.gap : 0 }
    SceneObject { id: nextStage; name: "StageManager.nextStage" }
    SceneObject { id: hero; name: "Controller.PlayerHome" }
    SceneObject { id: speech; name: "SpruchManager.ShowSprechblase" }

    NeedStageNotice {}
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
    Notice { object: "Controller.CannotSaveNotice"; refusal: true; icon: "icons/info"; title: "The game cannot save right now" }
    Notice { object: "Controller.SavingWorksNotice"; icon: "icons/check"; title: "Saving works again" }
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
