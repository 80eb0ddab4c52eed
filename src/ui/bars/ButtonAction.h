#pragma once

#include <memory>
#include <string>

#include "engine/canvas/graphics/Sprite.h"
#include "engine/core/Action.h"
#include "framework/core/Any.h"

namespace soma {

class SceneObject;

/// What a bar makes a button from.
struct ButtonActionBase {
    /// The right tool bar gives it the click's `EventData`, and a `DynamicButton` nothing.
    using Click = soma::Action<const Any&>;

    ButtonActionBase() = default;
    ButtonActionBase(std::string name, std::string iconPath, Click action)
        : Name(std::move(name)), IconPath(std::move(iconPath)), Action(std::move(action)) {}

    std::string Name;
    /// Stored only: the bars go by `IconPath`.
    std::shared_ptr<Sprite> Icon;
    /// In the built-in folder: "UIImages/Icon/还原".
    std::string IconPath;
    Click Action;
};

/// A button or a separator of the right tool bar.
struct ButtonAction : ButtonActionBase {
    enum class ButtonType { Button, Line };
    /// Also takes the button's big and its small object.
    using ClickWithButtons = soma::Action<const Any&, SceneObject&, SceneObject&>;

    /// A separator.
    ButtonAction() : Type(ButtonType::Line) {}
    ButtonAction(std::string name, Click action) : ButtonActionBase(std::move(name), {}, std::move(action)) {}
    ButtonAction(std::string name, std::shared_ptr<Sprite> icon, Click action);
    using ButtonActionBase::ButtonActionBase;

    static ButtonAction WithButtons(std::string name, std::string iconPath, ClickWithButtons btnAction);
    static ButtonAction WithChildren(std::string name, std::string iconPath, std::vector<ButtonAction> children);

    ButtonType Type = ButtonType::Button;
    ClickWithButtons BtnAction;
    /// Null for a button that opens no panel.
    SharedList<ButtonAction> ChildButton;
    /// Whether its panel is open.
    bool IsOn = false;
};

/// Gives the first picture in the button's first child the built-in sprite or texture at `iconPath`.
void SetButtonIcon(SceneObject& button, std::string_view iconPath);
/// Sets the first text in the button, if it has one.
void SetButtonCaption(SceneObject& button, std::string caption);

} // namespace soma
