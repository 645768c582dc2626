#pragma once

#include "platform/Scene.h"

namespace evermarch {

/// Zooms the castle view in steps. It starts zoomed out, with every column of sites in sight.
class CameraZoom {
public:
    /// What a press adds to `ScaleCurrent` or takes off it, and its value when fully zoomed out.
    static constexpr float zoomStep = 0.1F;
    static constexpr float widestZoom = 0.4F;

    explicit CameraZoom(Scene& scene);

    void ScaleUp();
    void ScaleDown();
    static Vector3 ClampScale(Vector3 scale);

    /// The zoom-out steps taken, in tenths. Every press counts: the castle keeps it in range.
    float ScaleCurrent = widestZoom;

private:
    void Grow(float amount);

    SceneObject targetObject_;
};

} // namespace evermarch
