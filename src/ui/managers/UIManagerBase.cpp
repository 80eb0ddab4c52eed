#include "ui/managers/UIManagerBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "framework/services/SimpleContext.h"
#include "resources/loaders/IResLoad.h"

namespace soma {

void UIManagerBase::UpdateView(const std::string& viewName, const Any& uiData) {
    if (UIViewBase* view = GetUIViewBase(viewName))
        view->UpdateView(uiData);
}

void UIManagerBase::Clear() {
    mUpdate = {};
    mShown.clear();
    mStack.clear();
    for (const auto& entry : std::exchange(mEntries, {})) {
        World::KeepUntilEndOfFrame(entry);
        entry->Retire();
    }
}

UIViewBase* UIManagerBase::GetUIViewBase(std::string_view viewName) const {
    const ViewEntry* entry = Find(viewName);
    return entry ? &entry->View() : nullptr;
}

ViewEntry* UIManagerBase::Find(std::string_view viewName) const {
    const auto found = std::ranges::find(mEntries, viewName, &ViewEntry::name);
    return found == mEntries.end() ? nullptr : found->get();
}

UIManagerBase::Entries UIManagerBase::All() const {
    Entries all;
    for (const auto& entry : mEntries)
        all.emplace_back(*entry);
    return all;
}

std::string UIManagerBase::TemplatePath(const UIViewBase& view, std::string_view templateName) const {
    const std::string joined = fmt::format("{}/{}/{}", UIPath, view.UIPath, templateName);
    return std::string(strings::Trim(strings::Replace(strings::Replace(joined, "///", "/"), "//", "/")));
}

SceneObject* UIManagerBase::LoadTemplate(const std::string& path) {
    IResLoad* loader = SimpleContext::Get<IResLoad>();
    SceneObject* object = loader ? loader->LoadGameObject(path) : nullptr;
    if (object)
        object->SetName(strings::Replace(object->Name(), "(Clone)", ""));
    return object;
}

Handle<ViewEntry> UIManagerBase::Adopt(std::string viewName, std::unique_ptr<UIViewBase> view, SceneObject& object) {
    view->UIObject = object;
    const Handle<ViewEntry> entry =
        *mEntries.emplace_back(std::make_shared<ViewEntry>(std::move(viewName), std::move(view)));
    entry->View().InitView();
    return entry;
}

void UIManagerBase::Reveal(ViewEntry& entry, const Action<>& onCompleted) {
    const Action<> update(&entry.View(), &UIViewBase::Update);
    if (mUpdate.Contains(update))
        return;
    // Listed first, as the completion may already hide it.
    mUpdate.Add(update);
    entry.View().ShowView(onCompleted);
}

void UIManagerBase::Conceal(ViewEntry& entry, Action<> onCompleted) {
    mUpdate.Remove(&entry.View(), &UIViewBase::Update);
    const auto done = [this, &entry, onCompleted] {
        Guarded(onCompleted);
        std::erase(mShown, &entry);
    };
    entry.Hide({this, done});
}

void UIManagerBase::RevealTop() {
    if (mStack.empty())
        return;
    ViewEntry& top = *mStack.back();
    const auto reveal = [this, &top] {
        if (!mStack.empty() && mStack.back() == &top)
            Reveal(top, {});
    };
    top.WhenNotHiding({this, reveal});
}

bool UIManagerBase::Holds(const Entries& entries, const ViewEntry* entry) {
    return entry && std::ranges::find(entries, entry, &Handle<ViewEntry>::Get) != entries.end();
}

} // namespace soma
