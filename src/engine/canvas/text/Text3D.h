#pragma once

#include "engine/canvas/graphics/WorldPainting.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/scene/Component.h"

namespace soma {

/// Text in the world, without a canvas. It lies in its object's x-y plane and is read looking along +z.
class Text3D : public Component, private WorldPainting {
public:
    /// With the markup of `Text`. Lines end at line feeds only.
    std::string text;
    /// The height of a character in the object's units.
    float fontSize = 0.1f;
    bool bold = false;
    Color color;
    /// The point of the text that lies at the object's position; lines are aligned to the same side.
    Alignment alignment = Alignment::Center;
    /// In font sizes.
    float lineSpacing = 1.4f;
    /// A rounded plate behind the text.
    Color background = colors::Clear;
    /// See `Renderer::SortingOrder`.
    int sortOrder = 0;

    /// What the text covers, in the object's space.
    Rect LocalRect() const;

    void Describe(Fields& fields) override;

protected:
    void Enabled() override { IWorldDrawable::Add(*this); }
    void Disabled() override { IWorldDrawable::Remove(*this); }

private:
    const SceneObject& DrawnObject() const override { return Owner(); }
    int DrawOrder() const override { return sortOrder; }
    void Paint(Painter& painter) const override;

    mutable TextLayout mLayout;
};

} // namespace soma
