#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/graphics/QuadList.h"
#include "engine/render/Drawables.h"

namespace soma {

class Graphic;

/// Draws all screen canvases.
class CanvasOverlay : public IScreenOverlay {
public:
    bool Prepare(Size screen) override;
    std::optional<Rect> ChangedArea() const override { return mChanged; }
    void Draw(Size screen) override;

private:
    /// How a graphic looked, and where it lay.
    struct Seen {
        const Graphic* graphic;
        std::uint64_t look;
        Rect reach;
    };
    /// None when other graphics are shown.
    static std::optional<Rect> Between(std::span<const Seen> before, std::span<const Seen> after);

    QuadList mList;
    std::uint64_t mLook = 0;
    std::vector<Seen> mSeen;
    std::optional<Rect> mChanged;
};

} // namespace soma
