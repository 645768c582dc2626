#include "game/Actions.h"

#include "game/ActionsOf.h"
#include "game/Managers.h"

namespace evermarch {
namespace {

void AddCore(ActionTable& table, Managers& game) {
    ActionsOf(table, "Navigation", game.navigation)
        .WithLocation("Navigate", &Navigation::Navigate)
        .Add("CharScreenOFF", &Navigation::CharScreenOFF);
}

void AddEquipment(ActionTable& table, Managers& game) {
    ActionsOf(table, "UpgradesManager", game.upgrades)
        .EachSlot("Buy", "Upgrade", &UpgradesManager::BuyUpgrade);
}

void AddCastle(ActionTable& table, Managers& game) {
    ActionsOf(table, "MauerManager", game.wall)
        .Add("BuyMauerUpgrade", &MauerManager::BuyMauerUpgrade);
}

} // namespace

Actions::Actions(Managers& managers) {
    AddCore(table_, managers);
    AddCastle(table_, managers);
    AddEquipment(table_, managers);
}

const Actions::Action* Actions::Find(std::string_view name) const {
    const auto found = table_.find(name);
    return found == table_.end() ? nullptr : &found->second;
}

std::vector<std::string_view> Actions::Names() const {
    std::vector<std::string_view> names;
    names.reserve(table_.size());
    for (const auto& [name, action] : table_) {
        names.emplace_back(name);
    }
    return names;
}

} // namespace evermarch
