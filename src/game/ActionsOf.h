#pragma once

#include "core/EquipmentSlot.h"
#include "game/Actions.h"
#include "platform/Text.h"

namespace evermarch {

using ActionTable = std::map<std::string, Actions::Action, std::less<>>;

/// Enters the actions of one manager into the table.
template <typename Manager>
class ActionsOf {
public:
    ActionsOf(ActionTable& table, std::string_view className, Manager& manager)
        : table_(table), className_(className), manager_(manager) {}

    /// The action `name` calls `method` with `arguments`.
    template <typename Method, typename... Arguments>
    ActionsOf& Add(std::string_view name, Method method, Arguments... arguments) {
        return Enter(name, [&manager = manager_, method, arguments...](std::string_view) {
            (manager.*method)(arguments...);
        });
    }

    ActionsOf& WithLocation(std::string_view name, void (Manager::*method)(std::string_view)) {
        return Enter(name, std::bind_front(method, &manager_));
    }

    /// `Numbered(6, "Pet", "LevelUp", method)` makes `Pet1LevelUp` call `method(1)`, and so on.
    template <typename Method, typename... Arguments>
    ActionsOf& Numbered(int count, std::string_view before, std::string_view after, Method method,
                        Arguments... leading) {
        for (int number = 1; number <= count; ++number) {
            Add(Text(before, number, after), method, leading..., number);
        }
        return *this;
    }

    /// `EachSlot("Buy", "Upgrade", method)` makes `BuyWeaponUpgrade` and its three twins.
    template <typename Method>
    ActionsOf& EachSlot(std::string_view before, std::string_view after, Method method) {
        for (const EquipmentSlot slot : allSlots) {
            Add(Text(before, Word(slot), after), method, slot);
        }
        return *this;
    }

private:
    ActionsOf& Enter(std::string_view name, Actions::Action action) {
        table_.emplace(Text(className_, '.', name), std::move(action));
        return *this;
    }

    ActionTable& table_;
    std::string_view className_;
    Manager& manager_;
};

} // namespace evermarch
