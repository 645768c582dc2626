#pragma once

#include "core/CastleData.h"
#include "platform/Scene.h"

#include <string_view>

namespace evermarch {

/// How a building is spelled in the names of its objects and of its buy action.
std::string_view Word(Building building);

/// What the scene shows of one building: an offer until it is built, and the way in afterwards.
struct BuildingSite {
    BuildingSite(const SceneScope& objects, Building building);

    /// The step of the beginner guide that the building completes, or 0.
    int goal = 0;
    SceneObject buyButton;
    SceneObject priceText;
    /// Shown while it can be bought.
    SceneGroup highlights;
    /// Its picture, its open button, and what it unlocks on other screens.
    SceneGroup whileBuilt;
    /// The locks on other screens.
    SceneGroup untilBuilt;
};

} // namespace evermarch
