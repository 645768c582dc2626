/*
 * Plays by looking at which scene objects are shown and tapping controls through the hand it was
 * given. Play builds the list of errands once, then goes round it until its time is up; Run opens
 * a sheet if something there is marked, taps the open offers and returns. Tap ends in a Wait, so
 * the game has run at least one frame before the next look. Wait also keeps secondsPlayed_, the
 * count that ends Play.
 */
#include "script/Player.h"

#include "progression/BuildingSite.h"
#include "script/Words.h"

#include <algorithm>

namespace evermarch {
namespace {

/// Between two looks at the badges.
constexpr float glanceSeconds = 0.25F;

template <typename... Pieces>
std::string Name(const Pieces&... pieces) {
    // The result owns its characters, so it outlives the temporary Text it is viewed through.
    return std::string(Text(pieces...).View());
}

} // namespace

Player::Player(Playthrough& play, Hand hand, float frameSeconds)
    : play_(play), hand_(std::move(hand)), frameSeconds_(frameSeconds) {}

/// In the order of their claim on the gems.
std::vector<Player::Errand> Player::Errands() {
    std::vector<Offer> upgrades;
    std::vector<Offer> smithLevels;
    for (const EquipmentSlot slot : allSlots) {
        upgrades.push_back({Name("UpgradesManager.Upgrade", Word(slot), "Button"),
                            Name("UpgradesManager.Buy", Word(slot), "Upgrade")});
        smithLevels.push_back({Name("AutomatorManager.", LowerWord(slot), "AutoUpgradeToBuy"),
                               Name("AutomatorManager.Buy", Word(slot), "AutoUpgrade")});
    }

    std::vector<Offer> buildings;
    for (const Building building : allBuildings) {
        // Festung has an errand of its own, whose control is reached without opening a sheet.
        if (building != Building::Festung) {
            buildings.push_back({Name("FestungsManager.ToBuy", Word(building), "Background"),
                                 Name("FestungsManager.Buy", Word(building))});
        }
    }

    std::vector<Offer> relics;
    relics.reserve(allRelics.size());
    // The actions spell the relics differently from the markers, so this list must keep the order
    // of the Relic values.
    const EnumArray<Relic, std::string_view> relicActions{
        {"SkillPoint", "CoinReward", "ExpReward", "Dps", "Def", "Lp", "Heal"}};
    for (const Relic relic : allRelics) {
        relics.push_back({Name("ReliktManager.", relicWords[relic], "UpgradeToBuy"),
                          Name("ReliktManager.Buy", relicActions[relic], "Upgrade")});
    }

    std::vector<Offer> skills;
    const PerStat<std::string_view> skillActions{
        {"Strength", "Armor", "LifePoints", "Regeneration"}};
    const PerStat<std::string_view> blockers{{"strength", "armor", "lp", "reg"}};
    for (const HeroStat stat : allHeroStats) {
        // Both markers lead to the same action, so one visit can tap it twice, if the second
        // marker is still shown after the first tap.
        for (const std::string_view marker : {"SkillToBuy", "SkillToBuy10"}) {
            skills.push_back({Name("SkillManager.", skillWords[stat], marker),
                              Name("SkillManager.Buy", skillActions[stat], "Skill"),
                              Name("SkillManager.", blockers[stat], "SkillBlocked")});
        }
    }

    std::vector<Offer> trainings;
    std::vector<Offer> pets;
    for (int number = 1; number <= trainingCount; ++number) {
        trainings.push_back({Name("TrainingManager.Boost", number, "HaveLevelUp2"),
                             Name("TrainingManager.Training", number, "LevelUp")});
        if (number < trainingCount) {
            trainings.push_back({Name("TrainingManager.Boost", number, "HaveAdToWatch2"),
                                 Name("WatchTraining", number)});
        }
    }
    for (int number = 1; number <= petCount; ++number) {
        const std::string pet = Name("PetManager.Pet", number);
        // Equipping is listed ahead of the level-up, so it is tapped first when both are marked.
        pets.push_back({pet + "HavePet", Name("PetManager.EquipPet", number)});
        pets.push_back({pet + "HaveLevelUp2", pet + "LevelUp"});
    }

    const Way fromBuilding{"Festung", "BackToBattle"};
    const Way fromHeroSheet{"Charakter", "BackToBattle"};
    // clang-format off
    return {
        {"", {}, upgrades, {}},
        {"", {}, {{"AdsManager.HomeGoldButton", "WatchGoldBoost"},
                  {"AdsManager.HomeDpsButton", "WatchDamageBoost"}}, {}},
        {"", {}, {{"FestungsManager.ToBuyFestungBackground", "FestungsManager.BuyFestung"}}, {}},
        {"FestungsManager.HomeFestungsButton", {"Festung"}, buildings, {"BackToBattle"}},
        {"", {"Charakter", "Relikte"}, relics, fromHeroSheet},
        {"FestungsManager.SchmiedButton", {"Festung", "Automator"}, smithLevels, fromBuilding},
        {"FestungsManager.FarmButton", {"Festung", "Farm"}, pets, fromBuilding},
        {"FestungsManager.MauerButton", {"Festung", "Mauer"},
         {{"MauerManager.toBuyMauerUpgrade", "MauerManager.BuyMauerUpgrade"}}, fromBuilding},
        {"", {"Charakter", "Skills"}, skills, fromHeroSheet},
        {"", {"Training"}, trainings, {"Home"}},
        {"QuestManager.QuestButton", {"Quests"},
         {{"QuestManager.haveReward", "QuestManager.ClaimQuestReward"}}, {"CloseScreensToHome"}},
    };
    // clang-format on
}

void Player::Play(double seconds) {
    const std::vector<Errand> errands = Errands();
    // Counted from what was already played, so a second call adds its own span.
    const double end = secondsPlayed_ + seconds;
    // A game just started has run no frame; this gives the scene one before the first look.
    Wait();
    if (Sees("Navigation.StartScreen")) {
        Tap("StartTheGame");
    }
    while (secondsPlayed_ < end) {
        for (const Errand& errand : errands) {
            Run(errand);
        }
        if (Sees("Navigation.PlayerDeathScreen") && Sees("PlayerDeathManager.pressToRevive")) {
            GetUp();
        }
        // Moves the clock even when no errand had anything to tap; without it the loop would not
        // end.
        Wait();
    }
}

/// Once round the offers, so that none takes all there is.
void Player::Run(const Errand& errand) {
    const auto isOpen = [this](const Offer& offer) { return IsOpen(offer); };
    // The markers are read before the sheet is opened, so a round with nothing on offer costs no
    // taps.
    if ((!errand.door.empty() && !Sees(errand.door)) ||
        std::ranges::none_of(errand.offers, isOpen)) {
        return;
    }
    Follow(errand.wayThere);
    for (const Offer& offer : errand.offers) {
        // Looked at again because an earlier tap may have spent what this offer needs.
        if (isOpen(offer)) {
            Tap(offer.control);
        }
    }
    Follow(errand.wayBack);
}

/// A fall says that this run is spent, so he starts over if he may.
void Player::GetUp() {
    Tap("PlayerDeathManager.ReviveButton");
    // In the frame of the fall the offer is still up, and does nothing.
    if (Sees("Navigation.PlayerDeathScreen")) {
        return;
    }
    // A rebirth is preferred to a prestige when both are offered; with neither he just plays on.
    if (Sees("RebirthManager.haveRebirth")) {
        Follow({"Rebirth", "RebirthAreYouSure", "PreRebirthScreen", "RebirthManager.RebirthReset"});
    } else if (Sees("PrestigeManager.PrestigeToHave")) {
        Follow({"Prestige", "PrestigePopUp", "WatchPrestigeReward",
                "PrestigeManager.PrestigeResetManager"});
    }
}

bool Player::Sees(std::string_view object) const {
    const SceneState* state = play_.World().scene.Find(object);
    if (state == nullptr) {
        // A name missing from the scene is an error, not a hidden object; a misspelt marker would
        // otherwise just keep its offer closed.
        throw BadLine("the player looks for '" + std::string(object) + "', which is no object");
    }
    return state->shown;
}

bool Player::IsOpen(const Offer& offer) const {
    return Sees(offer.marker) && (offer.blocker.empty() || !Sees(offer.blocker));
}

void Player::Follow(const Way& way) {
    for (const std::string_view control : way) {
        Tap(control);
    }
}

void Player::Tap(std::string_view control) {
    try {
        hand_(control);
    } catch (const BadLine& bad) {
        throw BadLine("the player taps " + std::string(control) + ": " + bad.what());
    }
    Wait();
}

void Player::Wait() {
    // At 60 frames a second this is 15 frames. At half a second a frame, lround turns 0.5 into 1,
    // and at one second its 0 is raised to 1. Time must move on with each look, or Play would not
    // end.
    const int frames = std::max(static_cast<int>(std::lround(glanceSeconds / frameSeconds_)), 1);
    play_.RunFrames(frames, frameSeconds_);
    secondsPlayed_ += frames * static_cast<double>(frameSeconds_);
}

} // namespace evermarch
