#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "framework/core/Any.h"
#include "framework/core/IDisposable.h"
#include "ui/pointer/UIEventListener.h"
#include "ui/views/UIDisplayType.h"

namespace soma {

/// A window: a plain object that drives a copy of the template of its own name. Register it with `ClassKind::View`.
/// Its constructor sets `UIPath` and `UIDisType`; a manager then calls `InitView` once, `UpdateView` before every show,
/// `ShowView`, `Update` while it is shown, and `HideView`.
///
///     void HelpWindow::InitView() {
///         CommonUIBase::InitView();
///         mTitle = Child<Text>("Title");
///         OnClick("Button_关闭", [this] { HideSelf(); });
///         OnToggle("Toggle_Loop", &HelpWindow::SetLoop);
///     }
class UIViewBase : public Object, public virtual IDisposable {
public:
    Handle<SceneObject> UIObject;
    /// The last data that was not empty.
    Any UIData;
    UIDisplayType UIDisType;
    /// The template's folder under the manager's root.
    std::string UIPath;

    /// The template's name: by default that of the class.
    virtual std::string UIPrefabName() const { return TypeName(typeid(*this)); }

    /// Deactivates the object.
    virtual void InitView();
    virtual void Refresh() {}
    virtual void UpdateView(const Any& uiData);
    /// Activates the object, then runs `action`.
    virtual void ShowView(const Action<>& action);
    /// Takes the place of `ShowView` on the screen when the view is shown already. `action` is not run.
    virtual void ShownAgain(const Action<>& /*action*/) {}
    /// Runs `action`, then deactivates the object. An override must run it too, however late: until then the view
    /// cannot be shown again.
    virtual void HideView(const Action<>& action);
    virtual void FreezeView();
    virtual void ReShowView();
    virtual void Update() {}
    /// A popup shown last that has it closes on the Escape key.
    bool closesOnEscape = false;
    /// The Escape key, for a popup: a dialog closes as its close or cancel button would, and says so.
    virtual bool Escape();
    /// Destroys the object, and ends the view's handlers and routines. An override calls this last.
    void Dispose() override;

    void HideSelf(const Action<>& action = {});
    /// The routine ends with the view, and goes on while it is hidden.
    RoutineHandle Start(Routine routine) { return Routines::Start(*this, std::move(routine)); }

    // Controls are found at any depth, active or not, by name or as "a/b". Only `FindChild` takes a missing one for
    // an answer: the others throw an error that names it.

    SceneObject* FindChild(std::string_view name) const { return UIObject->FindDescendant(name); }
    SceneObject& Child(std::string_view name) const;
    /// On the child, or else the first below it: `Child<Text>("Button_OK")` is the button's caption.
    template <class T>
    T& Child(std::string_view name) const {
        if (T* component = Child(name).GetInChildren<T>(Search::InactiveToo))
            return *component;
        ThrowMissing(fmt::format("{} in \"{}\"", ClassOf<T>().name, name));
    }
    void SetText(std::string_view name, std::string text) const;

    /// `handler` is a method of the view or a lambda, and lasts as long as the view.
    template <class View, class F>
    Button& OnClick(this View& view, std::string_view name, F handler) {
        Button& button = view.template Child<Button>(name);
        button.OnClick.Add(&view, std::move(handler));
        return button;
    }
    template <class View, class F>
    Toggle& OnToggle(this View& view, std::string_view name, F handler) {
        Toggle& toggle = view.template Child<Toggle>(name);
        toggle.OnValueChanged.Add(&view, std::move(handler));
        return toggle;
    }

    // Through a `UIEventListener`, so on any object, named or given; the handler may take an `EventData`. The second
    // click of a double click is no click here. A name that is not found is passed over.

    template <class View, class F>
    void RegistButtonEvent(this View& view, SceneObject* button, EventTriggerType kind, F handler) {
        UIEventListener::AddListener(button, kind, {&view, std::move(handler)});
    }
    template <class View, class F>
    void RegistButtonEvent(this View& view, std::string_view buttonName, EventTriggerType kind, F handler) {
        view.RegistButtonEvent(view.UIViewBase::FindChild(buttonName), kind, std::move(handler));
    }
    template <class View, class F>
    void RegistButtonClickEvent(this View& view, const auto& button, F handler) {
        view.RegistButtonEvent(button, EventTriggerType::OnClick, std::move(handler));
    }

private:
    [[noreturn]] void ThrowMissing(std::string_view what) const;
};

} // namespace soma
