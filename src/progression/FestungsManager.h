#pragma once

#include "core/Data.h"
#include "platform/Platform.h"
#include "progression/BuildingSite.h"

#include <functional>

namespace evermarch {

class CameraZoom;

/// The castle (Festung): its eleven buildings, its villagers (Einwohner) and its name.
class FestungsManager {
public:
    FestungsManager(Data& data, Platform& platform, CameraZoom& zoom);

    void FestungsManagerRun();

    /// Only the castle itself tests its stage here: a lock covers the shadow forge's button.
    void Buy(Building building);
    void ShowEinwohnerBoost();
    void CreateCastleName();

    /// `notice` runs when the castle is asked for before its stage is reached.
    void OnStageMissing(std::function<void()> notice) { stageMissing_ = std::move(notice); }

private:
    bool IsStageReached(Building building) const;
    LargeNumber& CurrencyOf(Building building);

    void ClampZoom();
    void ShowSite(Building building);
    void ShowUnlocks();
    void RunVillagers();
    void WriteLabels();

    Data& data_;
    const FrameTime& time_;
    Preferences& preferences_;
    CameraZoom& zoom_;
    std::function<void()> stageMissing_;
    /// The villagers' boosts on coins and on building material, without their 1.
    LargeNumber showBoost_;
    LargeNumber showMaterialBoost_;

    SceneScope objects_;
    EnumArray<Building, BuildingSite> sites_;
    SceneObject lockedFestungButton_ = objects_("LockedFestungButton");
    SceneObject schattenSchmiedeButtonLocked_ = objects_("SchattenSchmiedeButtonLocked");
    SceneObject petBattleIcon_ = objects_.Of("PetManager")("showBattleIcon");
    SceneObject materialCounter_ = objects_("baumaterial");
    SceneGroup runeCounters_ = objects_.Group({"ShadowRunesHeader", "ShadowRunesFestung"});

    SceneObject zoomIn_ = objects_("ZoomIn");
    SceneObject zoomInMax_ = objects_("ZoomInMax");
    SceneObject zoomOut_ = objects_("ZoomOut");
    SceneObject zoomOutMax_ = objects_("ZoomOutMax");

    SceneObject villagersPopup_ = objects_("showEinwohnerBoost");
    SceneObject einwohnerTotalText_ = objects_("einwohnerTotalText");
    SceneObject einwohnerBoostText_ = objects_("einwohnerBoostText");
    SceneObject einwohnerMaterialBoostText_ = objects_("einwohnerMaterialBoostText");

    SceneObject gemsText_ = objects_("gemsTotalText");
    SceneObject soulsText_ = objects_("festungCurrentSoulsText");
    SceneObject shadowRunesText_ = objects_("festungCurrentShadowRunesText");
    /// These two stand in the lower bar (untere Leiste).
    SceneObject soulStonesText_ = objects_("soulStoneUntereLeisteText");
    SceneObject materialText_ = objects_("baumaterialUntereLeisteText");
    SceneObject needStageText_ = objects_("NeedStageText");
    SceneObject castleNameText_ = objects_("castleNameText");
    SceneObject inputText_ = objects_("inputText");
};

} // namespace evermarch
