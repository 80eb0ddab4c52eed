#pragma once

#include "engine/core/Action.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/IDisposable.h"
#include "resources/tables/ExamineResInfo.h"

namespace soma::anatomy {

/// The models of an account, each with its preview. The entries come one by one, as their previews do.
class ModelListPanel : public Object, public virtual IDisposable {
public:
    /// Null stands for a list that could not be read, which is told apart from an empty one.
    explicit ModelListPanel(std::shared_ptr<ExamineResInfoList> models);

    /// Gets the id of the chosen model.
    Action<const std::string&> ButtonAction;

    void Show() const { UIObject->SetActive(true); }
    void Hide() const { UIObject->SetActive(false); }
    /// Destroys the entries; the list itself stays.
    void Dispose() override;

private:
    Routine Build(std::shared_ptr<ExamineResInfoList> models);
    Routine AddEntry(ExamineResInfo model, std::string folder);

    Handle<SceneObject> UIObject;
    std::vector<Handle<SceneObject>> itemList;
};

} // namespace soma::anatomy
