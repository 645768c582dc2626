/*
 * Turns the stored choices for the hero's look into shown scene objects and takes new choices. The
 * setters write only numbers to the shared Data and, except for the hair colour, latch a guide
 * goal; RunCharScreen and HairCutManager read those numbers later, so a choice becomes visible at
 * their next run. The name takes another path, from the input field through the label to the
 * preferences. The transmog switch moves each slot's number between its worn and its kept field.
 */
#include "equipment/CharScreenManager.h"

#include "core/Feeds.h"
#include "core/Navigation.h"

#include <span>

namespace evermarch {
namespace {

constexpr std::string_view nameKey = "user_name";
constexpr int nameGoal = 2;
constexpr int lookGoal = 3;

/// Every cut in every colour, cut by cut.
SceneGroup HairStyles(const SceneScope& objects, std::string_view view) {
    // The order fixes the numbers that HairCutManager computes: cut 2 in colour 3 stands seventh,
    // (2 - 1) * 4 + 3. Swapping the loops would show the wrong hair.
    std::vector<SceneObject> styles;
    for (int cut = 1; cut <= CharScreenManager::hairCutCount; ++cut) {
        for (int color = 1; color <= CharScreenManager::hairColorCount; ++color) {
            styles.push_back(objects("Frisur", cut, "Farbe", color, view));
        }
    }
    return SceneGroup(std::move(styles));
}

/// A number that is no choice leaves the last one showing.
void ShowChoice(std::span<const SceneGroup> families, int number) {
    for (const SceneGroup& family : families) {
        if (family.Has(number)) {
            family.ShowOnly(number);
        }
    }
}

} // namespace

CharScreenManager::CharScreenManager(Data& data, Platform& platform, const Navigation& navigation)
    : data_(data), preferences_(platform.preferences), random_(platform.random),
      navigation_(navigation),
      objects_(platform.scene, "CharScreenManager"), hair_{HairStyles(objects_, "Char"),
                                                           HairStyles(objects_, "Arm")} {}

void CharScreenManager::RunCharScreen() {
    HairCutManager();
    heroNameText_.SetText(preferences_.GetString(nameKey));
    charBackButton_.SetShown(navigation_.CharScreenON());
    transmogSwitches_.SetShown(std::ranges::any_of(data_.armory, &ArmorySlot::HoldsTransmog));
    transmogOn_.SetShown(data_.TransmogOn == 1);
    haveSkill_.SetShown(data_.skillPoints > 0);
    ShowChoice(faces_, data_.face);
    ShowChoice(skins_, data_.skinColor);
}

void CharScreenManager::HairCutManager() {
    const bool covered = data_.helmetOn != 0 && data_.armory[EquipmentSlot::Heal].equippedTier > 0;
    // Both ranges matter: cut 1 with a colour of 5 would otherwise give 5, which is cut 2 in
    // colour 1.
    const bool exists = data_.hairCut >= 1 && data_.hairCut <= hairCutCount &&
                        data_.hairColor >= 1 && data_.hairColor <= hairColorCount;
    const int style =
        exists && !covered ? (data_.hairCut - 1) * hairColorCount + data_.hairColor : 0;
    for (const SceneGroup& styles : hair_) {
        styles.ShowOnly(style);
    }
}

void CharScreenManager::Skin(int number) {
    data_.skinColor = number;
    LatchGoal(data_, lookGoal);
}

void CharScreenManager::HairCut(int number) {
    data_.hairCut = number;
    LatchGoal(data_, lookGoal);
}

void CharScreenManager::HairColor(int number) {
    data_.hairColor = number;
}

void CharScreenManager::Face(int number) {
    data_.face = number;
    LatchGoal(data_, lookGoal);
}

void CharScreenManager::RandomLook() {
    // Going through the setters latches the look goal just as a choice by hand does.
    Skin(random_.Range(1, skinCount + 1));
    HairCut(random_.Range(1, hairCutCount + 1));
    HairColor(random_.Range(1, hairColorCount + 1));
    Face(random_.Range(1, faceCount + 1));
}

void CharScreenManager::CreateHeroName() {
    LatchGoal(data_, nameGoal);
    heroNameText_.SetText(inputText_.GetText());
    // Saves what the label now holds, which is also what RunCharScreen reads back.
    preferences_.SetString(nameKey, heroNameText_.GetText());
    preferences_.Save();
}

void CharScreenManager::TransmogSwitchOff() {
    // A second time would write the empty worn transmogs over the kept ones.
    if (data_.TransmogOn != 1) {
        return;
    }
    data_.TransmogOn = 0;
    for (ArmorySlot& slot : data_.armory) {
        // A worn 3 becomes a kept 3 and a worn 0.
        slot.saveTransmog = std::exchange(slot.activeTransmog, 0);
    }
}

void CharScreenManager::TransmogSwitchOn() {
    if (data_.TransmogOn == 1) {
        return;
    }
    data_.TransmogOn = 1;
    for (ArmorySlot& slot : data_.armory) {
        // The kept number is copied, not cleared; the next switch-off overwrites it with whatever
        // is worn by then.
        slot.activeTransmog = slot.saveTransmog;
    }
}

} // namespace evermarch
