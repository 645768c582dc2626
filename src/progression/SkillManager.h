#pragma once

#include "core/Data.h"
#include "platform/Platform.h"
#include "progression/AttributePoints.h"

namespace evermarch {

/// The hero's four skills, one for each stat, on which attribute points (AP) are spent.
class SkillManager {
public:
    SkillManager(Data& data, Platform& platform);

    void SkillManagerRun();

    void BuySkill(HeroStat stat);
    /// Frees every point that was spent, for gems.
    void SkillReset();
    /// Only the scene keeps this switch locked before the auto-skill's stage.
    void SwitchAutoSkill();

private:
    struct Row {
        Row(const SceneScope& objects, HeroStat stat);

        SceneObject toBuy;
        /// Takes the place of `toBuy` before a tenth level.
        SceneObject toBuy10;
        SceneObject blocked;
        SceneObject powerText;
        SceneObject powerToGetText;
        SceneObject levelText;
    };

    /// How many levels the skill stands above the lowest.
    std::int64_t Lead(HeroStat stat) const;
    bool IsBlocked(HeroStat stat) const;
    bool HasPoints() const;

    void ShowAutoSkillSwitch();
    void RunAutoSkill();
    void RunResetOffer();
    void RunSkill(HeroStat stat);

    Data& data_;
    const FrameTime& time_;

    SceneScope objects_;
    AttributePoints points_{data_, objects_};
    PerStat<Row> rows_;
    SceneObject autoSkillButton_ = objects_("AutoSkillButton");
    SceneObject lockedAutoSkill_ = objects_("LockedAutoSkill");
    SceneObject autoSkillButtonOn_ = objects_("AutoSkillButtonON");
    SceneObject autoSkillButtonOff_ = objects_("AutoSkillButtonOFF");
    SceneObject skillResetButtonText_ = objects_("skillResetButtonText");
    SceneObject toResetBackground_ = objects_("ToResetBackground");
    SceneObject upgradeBlockedText_ = objects_("upgradeBlockedText");
    SceneObject activeButton_ = objects_("ActiveButton");
    SceneObject skillScreen_ = objects_.Of("Navigation")("SkillScreen");
};

} // namespace evermarch
