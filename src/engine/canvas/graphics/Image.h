#pragma once

#include <memory>
#include <string>

#include "engine/canvas/graphics/PictureGraphic.h"
#include "engine/canvas/graphics/Sprite.h"

namespace soma {

/// The edge from which a partly filled image grows.
enum class FillFrom { Left, Right, Bottom, Top };

/// A box in one colour, a picture or an icon.
///
///     <Image color="#1B232CEE" radius="16" border="2" border-color="#FFFFFF20" shadow="24"/>
///     <Image icon="undo" size="40"/>
class Image : public PictureGraphic {
public:
    /// When there is one, `icon` is not looked at.
    std::shared_ptr<Sprite> sprite;
    /// A Material Icons name. An icon is always square and centred, and has no corners, border, shadow or fill amount.
    std::string icon;

    /// Drawn inside the rectangle.
    float border = 0;
    Color borderColor;
    /// How far the shadow spreads; it is drawn only outside the box.
    float shadow = 0;
    Color shadowColor{0, 0, 0, 0.4f};

    /// The part that is shown, from 0 to 1.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;

    Vec2 NativeSize() const override;
    void Paint(Painter& painter, const Rect& rect) const override;
    void Describe(Fields& fields) override;
};

} // namespace soma
