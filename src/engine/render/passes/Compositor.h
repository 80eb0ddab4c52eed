#pragma once

#include <map>

#include "engine/render/passes/CameraPainter.h"
#include "engine/render/passes/DrawList.h"

namespace soma {

class Fingerprint;

/// Keeps a picture for each running camera, so that a stroke of the pen or a change in the overlay does not draw the
/// model again, and lays these pictures on one another.
class Compositor {
public:
    Compositor(const RenderSettings& settings, RenderCounters& counters);

    /// Draws the pictures that are out of date, and adds to `screen` what `Compose` would now show. With `finish` a
    /// draft does not wait for things to rest.
    void Refresh(Fingerprint& screen, bool finish);
    bool AwaitsFinePicture() const;
    /// Into the bound target, within `area` of whole pixels.
    void Compose(Size screen, const Rect& area);
    void Render(const Camera& camera, RenderTexture& target);

private:
    static constexpr int Samples = 4;

    struct Layer {
        gl::Framebuffer picture;
        gl::Framebuffer samples{Samples};
        std::uint64_t sight = 0;
        std::uint64_t revision = 0;
        double changedAt = 0;
        bool isFine = false;
        /// Where the picture shows more than its background.
        Rect drawn;
        MergedDraws merged;
    };
    struct Placed {
        const Layer* layer;
        Rect pixels;
        bool isOpaque;
    };

    void RefreshLayer(const Camera& camera, Layer& layer, std::uint64_t sight, bool finish);
    void RefreshTarget(const Camera& camera, Layer& layer, std::uint64_t sight);
    void Lay(const Placed& placed, const Rect& area);

    gl::ContextScope mContext;
    const RenderSettings& mSettings;
    CameraPainter mPainter;
    std::map<const Camera*, Layer> mLayers;
    std::map<const Camera*, SightMemory> mSights;
    /// What is on the screen, from the bottom up.
    std::vector<Placed> mPlaced;
    gl::Geometry mCover;
    gl::Program mCopy{"Cover", "Present", ""};
    gl::Program mSmooth{"Cover", "Present", "SMOOTH_EDGES"};
};

} // namespace soma
