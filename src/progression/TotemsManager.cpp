/*
 * Sells totem levels for soul stones and turns each totem's total power into a boost. The run step
 * refreshes every offer and writes the boosts, so a purchase reaches them at the next run.
 */
#include "progression/TotemsManager.h"

#include "progression/GainText.h"

namespace evermarch {

TotemsManager::TotemsManager(Data& data, Scene& scene)
    : data_(data), objects_(scene, "TotemsManager"),
      panels_(MakeForEach<HeroStat>([this](HeroStat stat) { return MakePanel(stat); })) {}

TotemsManager::Panel TotemsManager::MakePanel(HeroStat stat) {
    const std::string_view word = totemWords[stat];
    // The badges count from 1, the stats from 0.
    const Text badge("haveUpgrade", static_cast<int>(stat) + 1);
    objects_.Shown(word, "Upgrade");
    return {.offer = {data_, data_.totems[stat], data_.soulStones, objects_, word, badge},
            .powerText = objects_(word, "PowerText")};
}

void TotemsManager::TotemsManagerRun() {
    soulStonesText_.SetText(Methods::Notate(data_.soulStones));
    for (const HeroStat stat : allHeroStats) {
        Totem& totem = data_.totems[stat];
        Panel& panel = panels_[stat];
        panel.offer.MarkAffordable(); // By the price of the frame before.
        panel.offer.Reprice(PlainGainText(totem.basePower));
        panel.powerText.SetText(GainText(totem.totalPower));
        totem.boost = 1 + totem.totalPower;
    }
}

void TotemsManager::BuyTotemUpgrade(HeroStat stat) {
    if (panels_[stat].offer.Buy()) {
        Totem& totem = data_.totems[stat];
        // The level adds the gain that was on offer, and only then does the next gain grow. With a
        // total of 0.5, a gain of 0.1 and a growth of 0.02, the total becomes 0.6 and the next
        // gain 0.12.
        totem.totalPower += totem.basePower;
        totem.basePower += data_.totemsUpgradeBasePower;
    }
}

} // namespace evermarch
