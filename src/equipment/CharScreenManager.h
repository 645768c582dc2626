#pragma once

#include "core/Data.h"
#include "platform/Platform.h"

namespace evermarch {

class Navigation;

/// The hero's look and name, and the switch that hides and restores all worn transmogs.
class CharScreenManager {
public:
    static constexpr int skinCount = 10;
    static constexpr int hairCutCount = 3;
    static constexpr int hairColorCount = 4;
    static constexpr int faceCount = 4;

    CharScreenManager(Data& data, Platform& platform, const Navigation& navigation);

    void RunCharScreen();
    /// Shows the chosen hair, unless a helmet covers it.
    void HairCutManager();

    void Skin(int number);
    void HairCut(int number);
    /// The one change of look that the guide does not count.
    void HairColor(int number);
    void Face(int number);
    void RandomLook();

    /// Takes the name as it is typed, even an empty one.
    void CreateHeroName();

    void TransmogSwitchOff();
    void TransmogSwitchOn();

private:
    Data& data_;
    Preferences& preferences_;
    Random& random_;
    const Navigation& navigation_;

    SceneScope objects_;
    /// One family for each place that shows the part. `Frisur` is a hair cut, `Farbe` its colour
    /// and `Hautfarbe` the colour of the skin.
    std::array<SceneGroup, 2> hair_;
    std::array<SceneGroup, 2> faces_{objects_.Family(faceCount, "Face", "Char"),
                                     objects_.Family(faceCount, "Face", "Arm")};
    std::array<SceneGroup, 5> skins_{objects_.Family(skinCount, "Hautfarbe"),
                                     objects_.Family(skinCount, "Hautfarbe", "Hand"),
                                     objects_.Family(skinCount, "HautfarbeArmory"),
                                     objects_.Family(skinCount, "HautfarbeArmory", "Hand"),
                                     objects_.Family(skinCount, "HautfarbeHome", "Hand")};
    SceneObject heroNameText_ = objects_("heroNameText");
    SceneObject inputText_ = objects_("inputText");
    SceneObject charBackButton_ = objects_("CharBackButton");
    SceneGroup transmogSwitches_ =
        objects_.Group({"TransmogOnOffButton", "TransmogOnOffArmoryButton"});
    SceneObject transmogOn_ = objects_("TransmogOn");
    SceneObject haveSkill_ = objects_("HaveSkill");
};

} // namespace evermarch
