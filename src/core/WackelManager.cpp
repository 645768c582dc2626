/*
 * Moves the registered objects by a fresh random offset per frame while their timers run, and
 * otherwise puts them back in their places. StartWackeln only sets the timers, and Update does the
 * moving.
 */
#include "core/WackelManager.h"

namespace evermarch {
namespace {

/// How long a wobble lasts, and how far it moves an object at most.
constexpr float wackelDauer = 0.1F;
constexpr float wackelStaerke = 10;

} // namespace

WackelManager::WackelManager(Platform& platform) : platform_(platform) {
    for (const SceneObject& object :
         SceneScope(platform.scene, "WackelManager").Group({"hero", "enemy"})) {
        // The position at construction is the one that Update returns to, so a move made elsewhere
        // is overwritten.
        gameObjectsToWiggle_.push_back({object, object.Position()});
    }
}

void WackelManager::StartWackeln() {
    platform_.log.Debug("Wackeln gestartet!");
    for (Wiggler& wiggler : gameObjectsToWiggle_) {
        wiggler.wackelTimer = wackelDauer;
    }
}

void WackelManager::Update() {
    for (Wiggler& wiggler : gameObjectsToWiggle_) {
        // Starting from the stored position keeps the offsets of several frames from adding up.
        Vector3 position = wiggler.startPosition;
        if (wiggler.wackelTimer > 0) {
            const Vector3 offset = platform_.random.InsideUnitSphere();
            position.x += offset.x * wackelStaerke;
            position.y += offset.y * wackelStaerke;
            position.z += offset.z * wackelStaerke;
            wiggler.wackelTimer -= platform_.time.deltaTime;
        }
        wiggler.object.SetPosition(position);
    }
}

} // namespace evermarch
