#pragma once

#include "engine/canvas/controls/Button.h"
#include "framework/core/IDisposable.h"
#include "ui/UIUtil.h"
#include "ui/bars/ButtonAction.h"

namespace soma {

/// Copies a template button once for each record of a list, which it shares with whoever gave it.
template <std::derived_from<ButtonActionBase> T>
class DynamicButton : public virtual IDisposable {
public:
    DynamicButton() = default;
    DynamicButton(SceneObject& button, SharedList<T> actions) : Button(button), buttonActions(std::move(actions)) {}

    Handle<SceneObject> Button;
    SharedList<T> buttonActions = std::make_shared<std::vector<T>>();
    std::vector<Handle<SceneObject>> buttonList;

    virtual void CreateButtonList() {
        if (!buttonActions)
            return;
        for (const T& record : *buttonActions) {
            SceneObject& copy = CreateButton(*Button);
            SetButtonCaption(copy, record.Name);
            copy.GetOrAdd<soma::Button>().OnClick.Add([action = record.Action] { action({}); });
            buttonList.emplace_back(copy);
            if (!record.IconPath.empty())
                SetButtonSprite(copy, record.IconPath);
        }
    }
    virtual SceneObject& CreateButton(SceneObject& original) {
        SceneObject& copy = UIUtil::CreateButton(original);
        copy.SetActive(true);
        return copy;
    }
    virtual void SetButtonSprite(SceneObject& button, std::string_view iconPath) { SetButtonIcon(button, iconPath); }

    /// Destroys the copies and empties the shared list.
    void Clear() {
        for (SceneObject* copy : std::exchange(buttonList, {}))
            if (copy)
                copy->Destroy();
        if (buttonActions)
            buttonActions->clear();
    }
    void Dispose() override {
        Clear();
        buttonActions = nullptr;
    }
};

} // namespace soma
