#pragma once

namespace soma {

/// Which root of the canvas holds a view; each lies in front of the one before.
enum class UIViewType { Normal, Fixed, Popup };

enum class UIViewMode {
    Normal,
    NeedBack,   ///< Covers the last such view, which comes back when this one is hidden.
    NoNeedBack, ///< Showing it hides every other view.
};

enum class UIPierceType {
    None,
    Normal,
    WithBg, ///< A popup over a dimmed background that stops the pointer.
};

enum class UIHideType {
    None,
    HideIfOtherShow, ///< Gives way when another view of mode `Normal` is shown.
};

/// `UIDisType = {UIViewType::Popup, UIViewMode::Normal, UIPierceType::WithBg};`
struct UIDisplayType {
    UIViewType mUIViewType = UIViewType::Normal;
    UIViewMode mUIViewMode = UIViewMode::Normal;
    UIPierceType mUIPierceType = UIPierceType::Normal;
    UIHideType mUIHideType = UIHideType::None;
};

} // namespace soma
