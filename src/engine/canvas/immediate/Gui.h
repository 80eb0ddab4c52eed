#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace soma {

/// In units of `Gui::Scale()` pixels from the top left of the screen, or of the window's content.
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;

    bool operator==(const GuiRect&) const = default;
};

struct GuiStyle {
    /// Of the text.
    Color color;
    /// In units; 0 leaves it to the content.
    float width = 0, height = 0;
    /// Takes a share of the room that is left in its row or column.
    bool grow = false;
    /// Replaces the automatic place below or beside the control before.
    std::optional<GuiRect> at;
};

/// Immediate-mode controls for developer tools, in front of everything else. Call them from `Update`, in every frame
/// for as long as they are to be seen:
///
///     mPlace = Gui::Window(0, mPlace, "Log", [&] {
///         if (Gui::Button("Clear"))
///             mLines.clear();
///     });
///
/// Each call stands for an ordinary canvas object that is named after its caption and kept while it is asked for.
class Gui {
public:
    using Body = std::function<void()>;

    /// Pixels to a unit: the number of times that 1280 x 720 fits into the screen, whole and at least 1, so that the
    /// controls keep the share of the screen that they have at that size.
    static float Scale();

    /// Gives the place to which its title has been dragged. To resize a window from its body, take over only x and y.
    [[nodiscard]] static GuiRect Window(int id, GuiRect rect, const std::string& title, const Body& body);
    /// Puts the controls of `body` side by side; elsewhere they go one below the other.
    static void Row(const Body& body);
    static void Box(const GuiStyle& style, const Body& body);
    /// Give it a height or let it grow. Gives how far it is now scrolled, from its top left.
    [[nodiscard]] static Vec2 ScrollBox(Vec2 offset, const GuiStyle& style, const Body& body);

    /// True once for each click.
    static bool Button(const std::string& caption, const GuiStyle& style = {});
    /// Gives the new state.
    [[nodiscard]] static bool Toggle(bool on, const std::string& caption, const GuiStyle& style = {});
    static void Label(const std::string& text, const GuiStyle& style = {});
};

} // namespace soma
