/*
 * Attaches callbacks that let a manager reach one built after it, which its constructor could not
 * be given. Controller runs this once, before start-up. The callbacks keep a reference to the
 * Managers object, so it must stay in place for as long as they can be called.
 */
#include "game/Wiring.h"

#include "game/Managers.h"

namespace evermarch {

void Wire(Managers& game) {
    game.navigation.OnArrival("StartTheGame", [&game] { game.battle.EnterFight(); });
    // One kill can start three separate flights, each through its own callback.
    game.battle.OnKill({.coins = [&game] { game.coinFlights.StartAnimation(); },
                        .exp = [&game] { game.expFlights.StartAnimation(); },
                        .souls = [&game] { game.soulFlights.StartAnimation(); }});
    game.navigation.OnArrival("AchBackToCharakter", [&game] { game.achievements.MarkAllSeen(); });
    game.castle.OnStageMissing([&game] { game.map.StartNeedStageNotice(); });
    game.navigation.OnArrival("Market", [&game] { game.market.MarkSeen(); });
    game.navigation.OnArrival("Menu", [&game] { game.ads.MarkBoostSeen(); });
    game.navigation.OnArrival("WatchGoldBoost", [&game] { game.ads.GoldExpAdsButton(); });
    game.navigation.OnArrival("WatchDamageBoost", [&game] { game.ads.PlayerStatsAdsButton(); });
    game.navigation.OnArrival("WatchSupport", [&game] { game.ads.LoadRewardedAd(); });
    game.navigation.OnArrival("WatchOfflineReward",
                              [&game] { game.offline.ClaimOfflineReward2x(); });
    // The number is captured by value, since the loop variable is gone when the callback runs:
    // arriving at WatchTraining2 calls StartTraining(2).
    for (int number = 1; number <= TrainingManager::periodCount; ++number) {
        game.navigation.OnArrival(Text("WatchTraining", number),
                                  [&game, number] { game.trainings.StartTraining(number); });
    }
    game.navigation.OnArrival("WatchPrestigeReward", [&game] { game.prestige.PrestigeWerbung(); });
    game.navigation.OnRebirthRefused([&game] { game.rebirth.NeedStageToRebirth(); });
}

} // namespace evermarch
