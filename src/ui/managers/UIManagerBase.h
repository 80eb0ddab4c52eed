#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/managers/ViewEntry.h"

namespace soma {

/// What the screen manager and the world-space manager share: views made on first use and kept by class name, the
/// shown ones, the back stack, and the updates. A show during a view's hide takes effect when that has ended.
class UIManagerBase : public Component {
public:
    /// The root of the templates.
    std::string UIPath;

    virtual void Initialize(const std::string& uiPath) { UIPath = uiPath; }
    /// A view that is shown already only gets the data, and `onCompleted` is not run.
    virtual void ShowUIView(const std::string& viewName, const Any& uiData = {}, const Any& posData = {},
                            const Action<>& onCompleted = {}) = 0;
    /// `onCompleted` is not run for a view that is not shown.
    virtual void HideUIView(const std::string& viewName, const Action<>& onCompleted = {}) = 0;
    void UpdateView(const std::string& viewName, const Any& uiData);
    /// Disposes every view. It may be called from inside one.
    virtual void Clear();

    template <class T>
    void UpdateView(const Any& uiData) {
        UpdateView(ClassOf<T>().name, uiData);
    }
    /// Null until the view has been shown once.
    UIViewBase* GetUIViewBase(std::string_view viewName) const;

protected:
    using Entries = std::vector<Handle<ViewEntry>>;

    void Update() override { mUpdate(); }

    ViewEntry* Find(std::string_view viewName) const;
    Entries All() const;
    std::string TemplatePath(const UIViewBase& view, std::string_view templateName) const;
    /// A copy without "(Clone)" in its name, or null.
    static SceneObject* LoadTemplate(const std::string& path);
    /// Caches the view with its object and initialises it.
    Handle<ViewEntry> Adopt(std::string viewName, std::unique_ptr<UIViewBase> view, SceneObject& object);

    /// Shows the view and starts its updates.
    void Reveal(ViewEntry& entry, const Action<>& onCompleted);
    /// Stops its updates and hides it. It leaves `mShown` once `onCompleted` has run.
    void Conceal(ViewEntry& entry, Action<> onCompleted);
    /// Shows the top of the back stack again.
    void RevealTop();
    static bool Holds(const Entries& entries, const ViewEntry* entry);

    /// The shown views that are not of mode `NeedBack`, in showing order.
    Entries mShown;
    /// Those that are; the last is the visible one.
    Entries mStack;

private:
    std::vector<std::shared_ptr<ViewEntry>> mEntries;
    Action<> mUpdate;
};

} // namespace soma
