#pragma once

#include "core/Data.h"
#include "platform/Scene.h"

namespace evermarch {

/// The skill screen's account of attribute points: it pays those that the armory's item sets
/// earn, and shows how many there are and where they came from.
class AttributePoints {
public:
    AttributePoints(Data& data, const SceneScope& objects) : data_(data), objects_(objects) {}

    void Run();

private:
    void PayItemSets();
    void ShowSources();
    void ShowBalance();

    Data& data_;

    SceneScope objects_;
    SceneObject currentSkillPointsText_ = objects_("currentSkillPointsText");
    SceneObject totalSkillPointsText_ = objects_("totalSkillPointsText");
    SceneObject haveSkill_ = objects_("HaveSkill");
    SceneObject totalHeroPointsText_ = objects_("totalHeroPointsText");
    SceneObject totalApStagePointsText_ = objects_("totalApStagePointsText");
    SceneObject totalApItemPointsText_ = objects_("totalApItemPointsText");
    SceneObject totalRelicPointsText_ = objects_("totalRelicPointsText");
    SceneObject totalRebirthPointsText_ = objects_("totalRebirthPointsText");
    SceneObject nextStagePointsText_ = objects_("nextStagePointsText");
    SceneObject showNextApStageText_ = objects_("showNextAPStageText");
};

} // namespace evermarch
