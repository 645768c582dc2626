/*
 * Scales the target between 0.6 and 1 while `ScaleCurrent` counts the presses the opposite way.
 * From 0.6 and 0.4, four presses of `ScaleUp` lead to about 1 and 0.
 */
#include "core/CameraZoom.h"

#include <algorithm>

namespace evermarch {
namespace {

constexpr float scaleFactorIncrement = 0.1F;
constexpr float minScaleFactor = 0.6F;
constexpr float maxScaleFactor = 1;

} // namespace

CameraZoom::CameraZoom(Scene& scene) : targetObject_(scene.Object("CameraZoom.targetObject")) {
    targetObject_.SetScale({minScaleFactor, minScaleFactor, minScaleFactor});
}

void CameraZoom::ScaleUp() {
    Grow(scaleFactorIncrement);
    ScaleCurrent -= zoomStep;
}

void CameraZoom::ScaleDown() {
    Grow(-scaleFactorIncrement);
    ScaleCurrent += zoomStep;
}

Vector3 CameraZoom::ClampScale(Vector3 scale) {
    const auto limit = [](float part) { return std::clamp(part, minScaleFactor, maxScaleFactor); };
    return {limit(scale.x), limit(scale.y), limit(scale.z)};
}

// Clamping holds the object at its limit, but the callers still change `ScaleCurrent` on a press
// that moves nothing.
void CameraZoom::Grow(float amount) {
    const Vector3 scale = targetObject_.Scale();
    targetObject_.SetScale(ClampScale({scale.x + amount, scale.y + amount, scale.z + amount}));
}

} // namespace evermarch
