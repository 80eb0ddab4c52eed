#pragma once

#include <memory>
#include <string>

#include "engine/canvas/Alignment.h"

namespace soma {

class TextLayout;
class Texture;

/// What a graphic draws with. Rectangles and lengths are in the space of its object.
class Painter {
public:
    static inline const Rect Everywhere{Vec2(-1e30f), Vec2(1e30f)};

    /// How the object lies on its canvas.
    struct Placement {
        Mat4 toCanvas;
        /// In the object's space.
        Rect clip = Everywhere;
        float alpha = 1;
    };

    struct Box {
        Rect rect;
        Color color;
        float radius = 0;
        float border = 0;
        Color borderColor;
        float shadow = 0;
        Color shadowColor;
        /// The rest is cut off.
        Rect shown = Everywhere;
        Rect uv{{0, 0}, {1, 1}};
    };

    struct Writing {
        Rect rect;
        Alignment alignment;
        float lineHeight;
        /// A colour from markup replaces this one, but for its alpha.
        Color color;
        Color tint;
    };

    virtual ~Painter() = default;

    /// Holds for all that follows.
    virtual void Place(const Placement& placement) = 0;
    /// The texture may be null.
    virtual void DrawBox(const Box& box, const std::shared_ptr<Texture>& texture) = 0;
    virtual void DrawIcon(const std::string& name, const Rect& square, Color color) = 0;
    virtual void DrawText(const TextLayout& layout, const Writing& writing) = 0;
};

} // namespace soma
