#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace evermarch {

struct Managers;

/// The table from the names that buttons carry, "Class.Action", to the managers.
class Actions {
public:
    /// Only a few actions read the location.
    using Action = std::function<void(std::string_view location)>;

    explicit Actions(Managers& managers);

    /// Nothing when there is no such action.
    const Action* Find(std::string_view name) const;
    std::vector<std::string_view> Names() const;

private:
    std::map<std::string, Action, std::less<>> table_;
};

} // namespace evermarch
