#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutGroup.h"

// A wide canvas too low for the viewer's column of bars at the right, such as a quarter of a small desktop. There the
// bars stand in rows at the top: the system bar at the right, the anatomy tool bar under the model buttons.
namespace soma::anatomy {

/// Whether the canvas of `object` is such a one.
bool IsShortCanvas(const SceneObject& object);

/// The theme's `$edge`, between a window and the side of the screen.
inline constexpr float ScreenEdge = 24;
/// From the top of the canvas to the top of the row under the model buttons, and of the one under that.
inline constexpr float SecondRowTop = 148;
inline constexpr float ThirdRowTop = 272;

/// Of those windows that are shown and share some of the columns of `across`, the lowest lower edge, in pixels from
/// the bottom of the screen; `top` when there is none.
float LowestBottom(std::initializer_list<std::string_view> windows, const Rect& across, float top);

/// Lays its object's group out as a row on a short canvas, and as the template says elsewhere.
class RowWhenShort final : public Component {
protected:
    void Created() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();

    /// The template's kind, kept while the row is taken.
    std::optional<LayoutKind> mTemplateKind;
};

} // namespace soma::anatomy
