#include "anatomy/library/ModelListPanel.h"

#include "anatomy/library/LibraryPaths.h"
#include "anatomy/panels/ViewerControls.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Template.h"
#include "framework/binding/ViewModelBinder.h"
#include "resources/builtin/ResKit.h"
#include "ui/UIUtil.h"
#include "ui/managers/UIManager.h"

namespace soma::anatomy {

ModelListPanel::ModelListPanel(std::shared_ptr<ExamineResInfoList> models)
    : UIObject(ResKit::LoadGameObject("UI/ModelListPanel")) {
    UIUtil::AnchorUIChild(*UIManager::Instance().CanvasObject(), *UIObject);
    UIObject->Find("Empty")->SetActive(models && models->InfoList.empty());
    UIObject->Find("Unreadable")->SetActive(!models);
    if (models)
        Routines::Start(*this, Build(std::move(models)));
}

void ModelListPanel::Dispose() {
    Routines::StopAllOf(*this);
    UIUtil::DestroyAll(itemList);
}

Routine ModelListPanel::Build(std::shared_ptr<ExamineResInfoList> models) {
    for (const auto& model : models->InfoList) {
        const auto folder = AccountModelFolder(ViewModelBinder::Add<AnatomyViewModel>(), model ? model->Id : "");
        if (folder)
            co_await AddEntry(*model, *folder);
        else
            Log::Warning("a model of the library is left out: {}", folder.error());
    }
}

Routine ModelListPanel::AddEntry(ExamineResInfo model, std::string folder) {
    SceneObject& pattern = *UIObject->Find("Scroll View/Viewport/Content/Button_item");
    SceneObject& entry = *itemList.emplace_back(Instantiate(pattern, pattern.Parent()));
    entry.SetActive(true);
    entry.SetName("Button_item " + model.Id);
    entry.GetInChildren<Text>(Search::InactiveToo)->text = model.Name;
    entry.Get<Button>()->OnClick.Add(this, [this, id = model.Id] {
        Log::Info("{}", id);
        ButtonAction(id);
    });

    const Handle<Image> icon = entry.FindDescendant("icon")->Get<Image>();
    const std::string address = folder + "/model/preview.png";
    Log::Info("缩略图路径{}", address);
    co_await LoadThumbnail(icon, address);
}

} // namespace soma::anatomy
