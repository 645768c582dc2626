/*
 * Gathers the scene objects of one numbered minion and offers a method for each part of his
 * display. The number goes into the object names, so one class serves all minions, and the
 * constructor looks the objects up once for the later calls. The strings name objects in the scene
 * and can change only together with it.
 */
#pragma once

#include "core/CastleData.h"
#include "core/EasedBar.h"
#include "platform/Scene.h"

#include <optional>

namespace evermarch {

/// All that the tavern shows of one minion.
class MinionDisplay {
public:
    // Keeps a reference to `minion` and no copy, so the minion must outlive the display.
    MinionDisplay(const SceneScope& objects, int number, const Minion& minion);

    // Exchanges the reward caption for the break marks while `resting`; the remaining time is
    // written in both cases.
    void ShowBreak(bool resting) const;
    /// The rank's frame and the markers. A minion is `available` once he is bought.
    void ShowStanding(bool available) const;
    // Does nothing for the first minion, who has no offer.
    void ShowOffer(LargeNumber gems) const;
    // Chooses by `onQuest` first and by `breakTime` second, so a quest outweighs a break.
    void ShowQuestButtons() const;
    void ShowQuest(bool paysSouls) const;
    void ShowExperience();
    void WriteLevelUp(std::string_view name) const;

    /// These take a button away at its press, without waiting for the next frame.
    void ShowSent() const;
    // Can be called for the first minion too, where it has no effect.
    void HideBuyButton() const;

private:
    /// What only the minions have that must be bought.
    struct Offer {
        Offer(const SceneScope& objects, int number);

        SceneObject haveToBuy;
        SceneObject button;
        SceneObject affordable;
        SceneObject priceText;
        SceneObject namePlate;
    };

    /// `Lower("LevelText")` is `minion1LevelText`, and `Upper("Image")` is `Minion1Image`.
    SceneObject Lower(std::string_view rest) const { return objects_("minion", number_, rest); }
    SceneObject Upper(std::string_view rest) const { return objects_("Minion", number_, rest); }
    SceneGroup RankFrames(std::string_view copy) const;

    // These two must stay ahead of the scene objects below. Members are initialised in the order
    // of their declaration, and the initialisers call `Lower` and `Upper`, which use both.
    SceneScope objects_;
    int number_;
    const Minion& minion_;

    // Filled by the constructor for numbers above 1 only.
    std::optional<Offer> offer_;
    SceneObject sendButton_ = objects_("sendMinion", number_, "OnQuestButton");
    SceneObject rewardButton_ = objects_("showMinion", number_, "QuestRewardButton");
    SceneObject image_ = Upper("Image");
    SceneObject onQuestImage_ = Upper("OnQuest");
    SceneObject rewardCaption_ = objects_("ShowReward", number_, "Text");
    SceneGroup breakMarks_{{objects_("ShowTimer", number_), objects_("BlockReardButton", number_)}};
    SceneObject breakTimeText_ = Lower("BreakTimeText");
    SceneObject idleMark_ = Lower("NotOnQuest");
    SceneObject busyMark_ = objects_("ShowRewardButton", number_);
    // The same four frames exist twice in the scene, as `Minion1Gold` and `Minion1Gold2`, and both
    // sets show the same rank.
    std::array<SceneGroup, 2> rankFrames_{RankFrames(""), RankFrames("2")};
    SceneGroup levelUpMarks_{{Upper("LevelUp"), Upper("LevelUp2"), Upper("LevelUp3")}};
    SceneObject levelUpText_ = Lower("LevelUpText");
    SceneObject currentLevelText_ = Lower("CurrentLevelText");

    SceneGroup clockTexts_{
        {Lower("QuestTimerText"), Lower("QuestTimerPopUpText"), Lower("QuestTimerOnQuestText")}};
    SceneObject longestTimeText_ = Lower("LongestQuestTimeText");
    SceneObject multiplierText_ = Lower("MultiplierText");
    SceneObject monsterPerMinuteText_ = Lower("MonsterPerMinuteText");
    SceneObject monsterKilledText_ = Lower("MonsterKilledText");
    SceneObject totalMonsterKilledText_ = Lower("TotalMonsterKilledText");
    SceneObject totalQuestsText_ = Lower("TotalQuestsText");
    SceneObject earnedGoldText_ = Lower("EarnedGoldText");
    SceneObject earnedExpText_ = Lower("EarnedExpText");
    SceneObject earnedBaumaterialText_ = Lower("EarnedBaumaterialText");
    SceneObject earnedSoulsText_ = Lower("EarnedSoulsText");
    SceneObject soulsLine_ = Upper("QuestSoulsToGet");

    SceneGroup levelTexts_{{Lower("LevelText"), Lower("LevelText1")}};
    SceneObject expCurrentText_ = Lower("ExpBarCurrentText");
    SceneObject expNextText_ = Lower("ExpBarNextText");
    EasedBar expBar_{Lower("ExpBarFill"), Lower("ExpBarFillSmooth")};
};

} // namespace evermarch
