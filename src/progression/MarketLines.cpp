/*
 * Fills the table of the market's permanent upgrades, so that one purchase routine and one label
 * routine can serve them without knowing which is which. Each row joins a price field in the save
 * data with small functions: `isCapped` is asked before payment, `step` applies the purchase, and
 * `value` and `gain` only read the data and return text. A row that names no `isCapped` takes the
 * header's default and has no limit. Several gains are fixed texts, so a changed step needs its
 * text changed too. The header must stay included: its `extern` declaration gives the constexpr
 * table external linkage.
 */
#include "progression/MarketLines.h"

#include "core/Counting.h"
#include "core/Methods.h"
#include "progression/GainText.h"

namespace evermarch {
namespace {

using Methods::Notate;

// The row's gain text spells this step out as "+0.10", so the two must change together. The cap is
// tested with `>=`, so the sum of many steps need not land exactly on `battleSpeedMax`.
constexpr double battleSpeedStep = 0.1;
// Tested before the step is taken: at 9 one more purchase is allowed and makes 10, and from then
// on the line is capped.
constexpr int mostPointsPerRebirth = 10;
// Works like the limit above: 58 can still be raised to 59, and 59 can not.
constexpr int highestSmithPower = 59;
/// The new stages for one attribute point: after the first purchase, and after the last.
constexpr int mostStagesPerPoint = 100;
// Coming down from 100 to 25 in ones takes 75 purchases after the first, 76 in all. The cap is
// tested with `==`, so the steps must meet this number exactly; a larger step could jump over it
// and leave the line on sale.
constexpr int fewestStagesPerPoint = 25;

} // namespace

// clang-format off
constexpr std::array<MarketLine, marketLineCount> marketLines{{
    {.action = "BattleSpeedUpgrade", .word = "BattleSpeed", .valueLabel = "currentBattleSpeedText",
     .price = &Data::battleSpeedUpgradeCost, .priceStep = 10,
     .isCapped = [](const Data& data) { return data.battleSpeedMultiplier >= data.battleSpeedMax; },
     .step = [](Data& data) { data.battleSpeedMultiplier += battleSpeedStep; },
     .value = [](const Data& data) { return Text("x ", Notate(data.battleSpeedMultiplier)); },
     .gain = [](const Data&) { return Text("+0.10"); }},

    {.action = "OfflineTimeUpgrade", .word = "OfflineTime", .valueLabel = "currentOfflineTimeText",
     .price = &Data::offlineTimeMaxCost, .priceStep = 2,
     .step = [](Data& data) { Raise(data.offlineTimeMax, data.offlineTimeMaxUpgradePower); },
     .value = [](const Data& data) { return Methods::FormatDuration(data.offlineTimeMax); },
     .gain = [](const Data&) { return Text("+10min"); }},

    {.action = "StartGemsUpgrade", .word = "StartGems", .valueLabel = "currentStartGemsText",
     .price = &Data::startGemsUpgradeCost, .priceStep = 10,
     .step = [](Data& data) { data.startGemsTotal += data.startGemsUpgradePower; },
     .value = [](const Data& data) { return Notate(data.startGemsTotal); },
     .gain = [](const Data& data) { return Text("+", data.startGemsUpgradePower.ToText()); }},

    {.action = "CastleStageUpgrade", .word = "CastleStage", .valueLabel = "currentCastleStageText",
     .price = &Data::castleStageUpgradeCost, .priceStep = 25,
     .isCapped = [](const Data& data) { return data.currentCastleStage <= lowestCastleStage; },
     .step = [](Data& data) { data.currentCastleStage -= data.castleStageUpgradePower; },
     .value = [](const Data& data) { return Text("Stage ", data.currentCastleStage.ToText()); },
     .gain = [](const Data& data) { return Text("-", data.castleStageUpgradePower.ToText()); }},

    {.action = "RebirthPowerUpgrade", .word = "RebirthPower", .valueLabel = "currentRebirthPowerText",
     .price = &Data::rebirthPowerUpgradeCost, .priceStep = 5,
     .step = [](Data& data) { data.currentRebirthPower += data.rebirthPowerUpgradePower; },
     .value = [](const Data& data) { return GainText(data.currentRebirthPower - 1); },
     .gain = [](const Data& data) { return PlainGainText(data.rebirthPowerUpgradePower); }},

    {.action = "OfflineKillPowerUpgrade", .word = "KillPower", .valueLabel = "currentKillPowerText",
     .price = &Data::killPowerUpgradeCost, .priceStep = 2,
     .isCapped = [](const Data& data) { return data.killPowerLevel >= highestKillPowerLevel; },
     .step = [](Data& data) { Raise(data.killPowerLevel); },
     .value = [](const Data& data) { return Notate(data.currentKillPower); },
     .gain = [](const Data&) { return Text("+5%"); }},

    {.action = "APperRebirthPowerUpgrade", .word = "APPower", .valueLabel = "currenAPPowerText",
     .price = &Data::APPowerUpgradeCost, .priceStep = 100,
     .isCapped = [](const Data& data) { return data.currentAPPower >= mostPointsPerRebirth; },
     .step = [](Data& data) {
         // Counts the purchases beside the value that they lead to. The row's cap and label read
         // only `currentAPPower`, so both fields have to move in the same step.
         Raise(data.APPowerLevel);
         data.currentAPPower += 1;
     },
     .value = [](const Data& data) { return Text("+", Notate(data.currentAPPower), " AP"); },
     .gain = [](const Data&) { return Text("+1"); }},

    {.action = "SmithPowerUpgrade", .word = "SmithPower", .valueLabel = "currenSmithPowerText",
     .price = &Data::smithPowerUpgradeCost, .priceStep = 5,
     .isCapped = [](const Data& data) { return data.currentSmithPower >= highestSmithPower; },
     .step = [](Data& data) {
         // The level and the power rise together here, while the cap and the label look at the
         // power alone.
         Raise(data.smithPowerLevel);
         Raise(data.currentSmithPower);
     },
     .value = [](const Data& data) { return Text("+", data.currentSmithPower, " lvl"); },
     .gain = [](const Data&) { return Text("+1"); }},

    {.action = "ApStagePowerUpgrade", .word = "ApStagePower", .valueLabel = "currenApStagePowerText",
     .price = &Data::apStagePowerUpgradeCost, .priceStep = 2,
     .isCapped = [](const Data& data) { return data.currentApStagePower == fewestStagesPerPoint; },
     .step = [](Data& data) {
         // Has to rise with each purchase, since the stages below run downwards and are no count
         // of purchases.
         Raise(data.apStagePowerLevel);
         // Zero means that nothing was bought yet, so the first purchase sets 0 + 100 = 100 and
         // the later ones lead to 99, 98 and so on. Without this case the first step would go
         // below zero.
         Raise(data.currentApStagePower, data.currentApStagePower == 0 ? mostStagesPerPoint : -1);
     },
     .value = [](const Data& data) { return Text("Every ", data.currentApStagePower, " stages"); },
     .gain = [](const Data&) { return Text("-1"); }},
}};
// clang-format on

} // namespace evermarch
