/*
 * Maps each building to the scene objects that stand for it. The table supplies a word, a guide
 * step and lists of field names; the constructor joins the word into names such as
 * "ToBuyFarmButton" and gathers the rest into groups. The result only holds handles, and whoever
 * owns the site decides what is shown.
 */
#include "progression/BuildingSite.h"

#include <array>
#include <span>
#include <vector>

namespace evermarch {
namespace {

// One row of the table below. Rows are matched to buildings by position alone, so their order must
// follow the enumerators of Building.
struct Plan {
    std::string_view word;
    int goal;
    // Up to four names; unused places stay empty and GroupOf skips them.
    std::array<std::string_view, 4> whileBuilt;
    std::string_view untilBuilt = {};
};

// clang-format off
constexpr EnumArray<Building, Plan> plans{{{
    {"Festung",          13, {"HomeFestungsButton"}},
    {"Schmied",          15, {"SchmiedButton", "Schmiede"}},
    {"Seelenernter",     20, {"SeelenernterButton", "Seelenernter", "SoulsHeader", "SoulsPerKillHeader"}},
    {"SeelenSchmiede",   25, {"SeelenschmiedeButton", "SoulForge", "soulStone"}},
    {"Totems",           27, {"TotemsButton", "Totems"}},
    {"Taverne",          17, {"TaverneButton", "Taverne"}},
    {"Armory",           22, {"ArmoryButton", "Armory", "CharScreenArmoryButton"}, "CharScreenArmoryButtonLocked"},
    {"Farm",             18, {"FarmButton", "Farm"},                               "FarmButtonLocked"},
    {"SchattenSchmiede", 38, {"SchattenschmiedeButton", "ShadowForge"}},
    {"Market",           28, {"MarketButton", "Market", "MarketMenuIcon"},         "MarketButtonLocked"},
    {"Mauer",            0,  {"MauerButton"}},
}}};
// clang-format on

SceneGroup GroupOf(const SceneScope& objects, std::span<const std::string_view> fields) {
    // An empty name must be left out, because asking the scene for it would create an object named
    // by the class prefix alone.
    std::vector<SceneObject> members;
    for (const std::string_view field : fields) {
        if (!field.empty()) {
            members.push_back(objects(field));
        }
    }
    return SceneGroup(members);
}

SceneGroup HighlightsOf(const SceneScope& objects, Building building) {
    std::vector<SceneObject> members{objects("ToBuy", Word(building), "Background")};
    // The castle gets only its background, while a farm gets "ToBuyFarmBackground" and
    // "HaveFarmToBuild".
    if (building != Building::Festung) {
        members.push_back(objects("Have", Word(building), "ToBuild"));
    }
    return SceneGroup(members);
}

} // namespace

std::string_view Word(Building building) {
    // The view points at a string literal in the table, so callers may keep it.
    return plans[building].word;
}

BuildingSite::BuildingSite(const SceneScope& objects, Building building)
    : goal(plans[building].goal), buyButton(objects("ToBuy", Word(building), "Button")),
      priceText(objects("buy", Word(building), "Text")),
      highlights(HighlightsOf(objects, building)),
      whileBuilt(GroupOf(objects, plans[building].whileBuilt)),
      untilBuilt(GroupOf(objects, {&plans[building].untilBuilt, 1})) {}

} // namespace evermarch
