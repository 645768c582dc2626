#pragma once

#include "platform/Text.h"

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace evermarch {

class Scene;

/// A place or a scale in the scene. The y axis points up.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vector3&) const = default;
};

/// All that the rules can say of one object. Only `SceneObject` changes it.
struct SceneState {
    bool shown = false;
    bool touched = false;
    float fill = 0;
    std::string text;
    /// In canvas units from where the view lays the object out.
    Vector3 position;
    Vector3 scale{1, 1, 1};
    Scene* scene = nullptr;
    std::string name;
};

/// A handle to one object of the scene: a picture, a screen, a label, a bar or an input field.
/// Like a pointer it is cheap to copy, and a const handle still changes its object.
class SceneObject {
public:
    explicit SceneObject(SceneState& state) : state_(&state) {}

    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }
    void SetShown(bool shown) const { Set(state_->shown, shown); }
    /// Asks the object itself, never what the view nests it in.
    bool IsShown() const { return state_->shown; }

    void SetText(std::string_view text) const {
        if (state_->text != text) {
            ChangeText(text);
        }
    }
    /// Joins texts and integers: `SetText("+", Notate(gain), "%")`.
    template <typename First, typename Second, typename... Rest>
    void SetText(const First& first, const Second& second, const Rest&... rest) const {
        SetText(Text(first, second, rest...));
    }
    void SetText(int number) const { SetText(Text(number)); }
    template <std::floating_point Fraction>
    void SetText(Fraction) const = delete;
    const std::string& GetText() const { return state_->text; }

    void SetFill(float fill) const { Set(state_->fill, fill); }
    float Fill() const { return state_->fill; }

    void SetPosition(Vector3 position) const { Set(state_->position, position); }
    Vector3 Position() const { return state_->position; }

    void SetScale(Vector3 scale) const { Set(state_->scale, scale); }
    Vector3 Scale() const { return state_->scale; }

    const std::string& Name() const { return state_->name; }

private:
    template <typename Value>
    void Set(Value& property, const Value& value) const {
        if (property != value) {
            property = value;
            Touch();
        }
    }
    void ChangeText(std::string_view text) const;
    void Touch() const;

    SceneState* state_;
};

/// A numbered family of objects, such as `Enemy1` to `Enemy23`, or any other list of them.
class SceneGroup {
public:
    SceneGroup() = default;
    explicit SceneGroup(std::vector<SceneObject> members) : members_(std::move(members)) {}

    /// The members count from 1, as their names do.
    const SceneObject& Number(int number) const { return members_.at(number - 1); }
    bool Has(int number) const { return number >= 1 && number <= Count(); }
    int Count() const { return static_cast<int>(members_.size()); }

    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }
    void SetShown(bool shown) const;
    /// Shows that member and hides the others; hides all when there is no such member.
    void ShowOnly(int number) const;
    void SetText(std::string_view text) const;

    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

private:
    std::vector<SceneObject> members_;
};

/// The state of everything on screen, which the rules write and the view draws.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The object "Class.field", which exists, hidden, from the first time that it is asked for.
    SceneObject Object(std::string_view name);
    /// Nothing when the rules never asked for that name.
    SceneState* Find(std::string_view name);
    std::vector<std::string_view> Names() const;

    /// Hands over each object that was changed since the last call, once. It may have been
    /// changed back since.
    template <typename Visitor>
    void TakeTouched(Visitor visit) {
        // By index, because the visitor may touch further objects.
        for (std::size_t next = 0; next < touched_.size(); ++next) { // NOLINT(*-loop-convert)
            touched_[next]->touched = false;
            visit(*touched_[next]);
        }
        touched_.clear();
    }

private:
    friend class SceneObject;

    std::deque<SceneState> states_;
    std::map<std::string_view, SceneState*> byName_;
    std::vector<SceneState*> touched_;
};

/// Finds the objects of one class, for that class's constructor.
class SceneScope {
public:
    SceneScope(Scene& scene, std::string_view className)
        : scene_(&scene), prefix_(className, '.') {}

    /// The pieces are joined: `objects("Upgrade", Word(slot), "Button")`.
    template <typename... Pieces>
    SceneObject operator()(const Pieces&... field) const {
        return scene_->Object(Text(prefix_, field...));
    }

    /// The same for an object that starts shown.
    template <typename... Pieces>
    SceneObject Shown(const Pieces&... field) const {
        const SceneObject object = (*this)(field...);
        object.Show();
        return object;
    }

    /// `Family(10, "weapon", "Home")` is `weapon1Home` to `weapon10Home`.
    SceneGroup Family(int count, std::string_view before, std::string_view after = {}) const;
    SceneGroup Group(std::initializer_list<std::string_view> fields) const;

    /// The objects of another class.
    SceneScope Of(std::string_view className) const { return {*scene_, className}; }

private:
    Scene* scene_;
    Text prefix_;
};

} // namespace evermarch
