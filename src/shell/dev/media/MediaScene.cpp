#include "shell/dev/media/MediaScene.h"

#include "framework/services/SimpleContext.h"
#include "media/captures/ImageManager.h"
#include "media/captures/ImageManagerController.h"
#include "media/notes/NoteController.h"
#include "ui/UIEventCode.h"

namespace soma {

Routine MediaScene::OpenScene() {
    co_await LoadBundles({"bundles/ui/common", "bundles/ui/objectshower"});
    co_await DevScene::OpenScene();
    mMenu = World::Find("UICanvas")->Find("MediaMenu");
    mMenu->SetActive(true);
    ConnectCaptures();
    ConnectNotes();
}

void MediaScene::OnButton(std::string_view name, const Action<>& action) {
    Handle(mMenu->FindDescendant(name))->Get<Button>()->OnClick.Add(action);
}

void MediaScene::ConnectCaptures() {
    ImageManagerController::RegistScreenShots();
    OnButton("Capture", [] {
        ImageManager::Instance().Capture(Camera::Main(), false, [](std::shared_ptr<Sprite> capture) {
            ShowWindow("SaveImageWinow", MessageData<Any, Any>{capture, SimpleContext::Get<ImageManagerController>()});
        });
    });
    OnButton("Gallery", [] { ShowWindow("ImageManagerWindow"); });
}

void MediaScene::ConnectNotes() {
    const Action<> openPen(this, [this] {
        mMenu->SetActive(false);
        ShowWindow("NoteControlWindow");
    });
    NoteController::Instance().OnClose.Add(this, [this] { mMenu->SetActive(true); });
    OnButton("Pen", openPen);
    OnButton("TextNotes", openPen);
    OnButton("TextNotes", [] {
        NoteController::Instance().CloseBrush();
        NoteController::Instance().OpenNote();
    });
    OnButton("TextureCanvas", {this, [this] { mMenu->Find("../SketchPad")->SetActive(true); }});
}

} // namespace soma
