#pragma once

#include <array>

#include "framework/singletons/MonoSingleton.h"
#include "ui/managers/UIManagerBase.h"

namespace soma {

/// The windows on the screen: one canvas, with a root for each `UIViewType`. A view's class and its class name address
/// the same view.
class UIManager : public MonoSingleton<UIManager, UIManagerBase> {
public:
    /// Takes the canvas tagged "UICanvas", or loads "UICanvas" from `uiPath`. Earlier views are disposed.
    void Initialize(const std::string& uiPath) override;
    void Clear() override;

    void ShowUIView(const std::string& viewName, const Any& uiData = {}, const Any& posData = {},
                    const Action<>& onCompleted = {}) override;
    /// `T` need not be registered.
    template <std::derived_from<UIViewBase> T>
    void ShowUIView(const Any& uiData = {}, const Action<>& onCompleted = {}) {
        const std::string& name = ClassOf<T>().name;
        Show(Find(name) ? Find(name) : Create(name, std::make_unique<T>()).Get(), uiData, onCompleted);
    }
    void HideUIView(const std::string& viewName, const Action<>& onCompleted = {}) override;
    template <class T>
    void HideUIView(const Action<>& onCompleted = {}) {
        HideUIView(ClassOf<T>().name, onCompleted);
    }
    /// The view that was shown last.
    UIViewBase* CurrentView() const { return mCurrent ? &mCurrent->View() : nullptr; }
    void HideUICurrentView();

    // A frozen view is inactive, but it counts as shown and is still updated.

    void FreezeUIView(const std::string& viewName);
    void ReshowUIView(const std::string& viewName);
    template <class T>
    void FreezeUIView() {
        FreezeUIView(ClassOf<T>().name);
    }
    template <class T>
    void ReshowUIView() {
        ReshowUIView(ClassOf<T>().name);
    }
    /// Every view whose object is active.
    void FreezeCurrentShowUIViews();
    void ReShowFreezeUIViews();

    SceneObject* CanvasObject() const { return mCanvas; }
    /// The dimmed background that all popups of type `WithBg` share; null when none of them is shown.
    SceneObject* PopBackground() const { return mBackground; }
    SceneObject* GetUIViewRoot(const UIViewBase& view) const;
    void SetResolution(Vec2 referenceResolution);
    bool IsPointerOnGUI() const;

private:
    void Update() override;

    Handle<ViewEntry> Create(const std::string& viewName, std::unique_ptr<UIViewBase> view);
    void Show(Handle<ViewEntry> entry, const Any& uiData, const Action<>& onCompleted);
    void Raise(ViewEntry& entry);
    /// Hides what has to give way to a view of that mode.
    void MakeRoom(UIViewMode mode);
    void Hide(ViewEntry& entry, Action<> onCompleted);

    void ListPopup(ViewEntry& entry);
    void UnlistPopup(ViewEntry& entry);
    void SetColliderBg();
    void CancelColliderBg();

    ViewEntry* ShownOrWarn(const std::string& viewName) const;
    void Freeze(ViewEntry& entry);

    Handle<SceneObject> mCanvas;
    std::array<Handle<SceneObject>, 3> mRoots;
    Handle<SceneObject> mBackground;
    Handle<ViewEntry> mCurrent;
    Entries mPopups;
    Entries mFrozen;
};

/// The screen manager is the only one with these operations.
using IUIManager = UIManager;

/// A request to show a view.
struct UIManagerData {
    std::string UIViewName;
    Any UIData{};
    Action<> OnCompletedAction{};

    void Dispose() { *this = {}; }
};

} // namespace soma
