#pragma once

#include <optional>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutGroup.h"

namespace soma {

/// Gives its object another place while its canvas is taller than it is wide, and the template's own place back once
/// it is not. Implied by "upright-anchor", "upright-at", "upright-size", "upright-margin" and "upright-layout".
///
///     <Window anchor="right-stretch" size="540 0" layout="column" upright-anchor="bottom-stretch"
///             upright-size="0 600" upright-layout="row"/>
///
/// What is not given upright stays as the template says, but for `at`, which counts from the upright anchor. So
/// windows that share a row on a wide screen can stand one above the other on a narrow one, while a wide screen looks
/// exactly as it would without this. In a layout group only the size counts, as the group places its members.
/// "upright-below" also gives the upright place to a wide canvas narrower than so many units, for windows that stand
/// side by side only on a wide screen; there "upright-below-margin", if given, takes the place of the upright margin.
class UprightPlace final : public Component {
public:
    std::optional<Anchor> anchor;
    std::optional<Vec2> at, size;
    std::optional<Insets> margin;
    /// Of the object's own group.
    std::optional<LayoutKind> layout;
    /// A canvas width in units.
    std::optional<float> below;
    std::optional<Insets> belowMargin;

    void Describe(Fields& fields) override;

protected:
    void Created() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    enum class Shape { Wide, Narrow, Upright };
    struct Wide {
        RectTransform::Placement placement;
        LayoutKind layout;
    };

    Shape ShapeNow() const;
    void Follow();

    Shape mShape = Shape::Wide;
    /// The template's place, kept while another is taken.
    std::optional<Wide> mWide;
};

} // namespace soma
