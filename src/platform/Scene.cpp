/*
 * Keeps one state record per named object and hands out handles that write straight into it. A
 * setter that really changes something queues the record through Touch, and TakeTouched later
 * empties that queue. Handles, the name index and the queue all hold plain pointers, so a record
 * must never move or go away while the scene lives.
 */
#include "platform/Scene.h"

namespace evermarch {

void SceneObject::ChangeText(std::string_view text) const {
    state_->text = text;
    Touch();
}

void SceneObject::Touch() const {
    // The flag keeps a record from being queued twice. TakeTouched clears it before each visit, so
    // a change made during the visit queues the record again.
    if (!state_->touched) {
        state_->touched = true;
        state_->scene->touched_.push_back(state_);
    }
}

void SceneGroup::SetShown(bool shown) const {
    for (const SceneObject& member : members_) {
        member.SetShown(shown);
    }
}

void SceneGroup::ShowOnly(int number) const {
    int own = 0;
    for (const SceneObject& member : members_) {
        member.SetShown(++own == number);
    }
}

void SceneGroup::SetText(std::string_view text) const {
    for (const SceneObject& member : members_) {
        member.SetText(text);
    }
}

SceneObject Scene::Object(std::string_view name) {
    if (SceneState* known = Find(name)) {
        return SceneObject(*known);
    }
    // A deque that grows at its end leaves its elements in place, which keeps earlier pointers
    // valid.
    SceneState& state = states_.emplace_back();
    state.scene = this;
    state.name = name;
    // A label may get its first text hours into a game, and that frame must make no room for it.
    constexpr std::size_t textRoom = 63;
    state.text.reserve(textRoom);
    // The key is a view into state.name, so the name must be set before this and must not change
    // later.
    byName_.emplace(state.name, &state);
    // Room for every object at once, so that no frame has to make any.
    if (touched_.capacity() < states_.size()) {
        touched_.reserve(2 * states_.size());
    }
    return SceneObject(state);
}

SceneState* Scene::Find(std::string_view name) {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

std::vector<std::string_view> Scene::Names() const {
    std::vector<std::string_view> names;
    names.reserve(byName_.size());
    for (const auto& [name, state] : byName_) {
        names.push_back(name);
    }
    return names;
}

SceneGroup SceneScope::Family(int count, std::string_view before, std::string_view after) const {
    std::vector<SceneObject> members;
    // Numbers start at 1 to match SceneGroup::Number; a count below 1 gives an empty group.
    for (int number = 1; number <= count; ++number) {
        members.push_back((*this)(before, number, after));
    }
    return SceneGroup(std::move(members));
}

SceneGroup SceneScope::Group(std::initializer_list<std::string_view> fields) const {
    std::vector<SceneObject> members;
    for (const std::string_view field : fields) {
        members.push_back((*this)(field));
    }
    return SceneGroup(std::move(members));
}

} // namespace evermarch
