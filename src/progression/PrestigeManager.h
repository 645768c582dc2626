#pragma once

#include "core/Bobbing.h"
#include "core/Data.h"
#include "core/Prices.h"
#include "platform/Platform.h"

namespace evermarch {

class Resets;

/// Trades the current run for gems and the gem boost.
class PrestigeManager {
public:
    PrestigeManager(Data& data, Platform& platform, Resets& resets);

    /// The multiplier that the prestiges since the last rebirth have earned.
    LargeNumber TotalGemBoost();

    void PrestigeSystemRun();

    // Each chooses a variant and opens the confirmation. Werbung is an advert, Diamant a diamond.
    void Prestige() { Choose(Variant::Normal); }
    void PrestigeWerbung() { Choose(Variant::Advert); }
    void PrestigeDiamant() { Choose(Variant::Diamond); }

    /// Confirms the chosen variant: it pays and resets the run, or does neither.
    void PrestigeResetManager();
    void ResetPrestigeTimer();

private:
    /// Numbered as the scene objects of the variants are.
    enum class Variant { None, Normal, Advert, Diamond };
    static constexpr int variantCount = 3;

    void ComputeGains();
    void ShowButtons();
    void WriteLabels();
    LargeNumber GainInPercentOf(LargeNumber boost) const;

    bool HasDiamondsFor(Variant variant) const;
    bool MayEnter(Variant variant) const;
    void Choose(Variant variant);
    void Confirm(Variant variant);
    void Grant(Variant variant);
    void CloseConfirmation();

    Data& data_;
    const FrameTime& time_;
    Resets& resets_;
    DiamondTill till_;
    Variant choosePrestige_ = Variant::None;

    SceneScope objects_;
    Bobbing logoBobbing_;
    SceneObject backButtonBackground_ = objects_("BackButtonBackground");
    SceneObject youAreDeadText_ = objects_("YouAreDeadText");
    /// The result popup. Prozent is per cent.
    SceneObject prestigeProzent_ = objects_("prestigeProzent");
    SceneObject prestigeButton_ = objects_("PrestigeButton");
    SceneObject prestigeButtonLocked_ = objects_("PrestigeButtonLocked");
    SceneObject haveTimerToReset_ = objects_("HaveTimerToReset");
    SceneObject resetPrestigeTimerButton_ = objects_("ResetPrestigeTimerButton");
    SceneObject toDiamantPrestige_ = objects_("ToDiamantPrestige");
    SceneGroup shownWhenDue_ =
        objects_.Group({"ToPrestigeBackground", "SureToPrestigeBackground", "PrestigeToHave",
                        "WerbungPrestigeButton", "DiamantPrestigeButton"});

    SceneObject gemsText_ = objects_("gemsText");
    SceneObject gemBoostText_ = objects_("gemBoostText");
    SceneObject gemsToGetText_ = objects_("gemsToGetText");
    SceneObject gemBoostToGetText_ = objects_("gemBoostToGetText");
    SceneObject gemsPerStageText_ = objects_("gemsPerStageText");
    SceneObject prestigeTimerText_ = objects_("prestigeTimerText");
    SceneObject lastPrestigeText_ = objects_("lastPrestigeText");
    SceneObject prestigeProzentText_ = objects_("prestigeProzentText");
    SceneObject prestigeProzent2Text_ = objects_("prestigeProzent2Text");
    /// Which variant the confirmation is about, and each one's gems over its gem boost.
    SceneGroup variantChosen_ = objects_.Family(variantCount, "Variant", "Chosen");
    SceneGroup variantGainTexts_ = objects_.Family(variantCount, "variant", "GainText");

    SceneScope navigation_ = objects_.Of("Navigation");
    SceneObject prestigeScreen_ = navigation_("PrestigeScreen");
    SceneObject prestigePopUpScreen_ = navigation_("PrestigePopUpScreen");
    SceneObject prePrestigeScreen_ = navigation_("PrePrestigeScreen");
    SceneObject notEnoughDiamondsScreen_ = navigation_("NotEnoughDiamondsScreen");
};

} // namespace evermarch
