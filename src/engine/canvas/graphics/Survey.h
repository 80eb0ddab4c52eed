#pragma once

#include "engine/canvas/graphics/Painter.h"
#include "engine/render/Fingerprint.h"

namespace soma {

/// A painter that draws nothing. It finds out, cheaply, whether a picture has changed and where it lies.
class Survey final : public Painter {
public:
    std::uint64_t Look() const { return mFingerprint.Value(); }
    /// In the space of the canvas.
    const Bounds& Reach() const { return mReach; }

    void Place(const Placement& placement) override;
    void DrawBox(const Box& box, const std::shared_ptr<Texture>& texture) override;
    void DrawIcon(const std::string& name, const Rect& square, Color color) override;
    void DrawText(const TextLayout& layout, const Writing& writing) override;

private:
    void Include(const Rect& rect);

    Fingerprint mFingerprint;
    Bounds mReach;
    Mat4 mToCanvas;
};

} // namespace soma
