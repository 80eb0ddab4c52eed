/*
 * Loads the UI bundles, opens the base scene, then shows the media menu and gives its buttons
 * their actions. OnButton looks buttons up below mMenu, so mMenu must be set before the Connect
 * methods run. Windows get their data in different ways: in the message passed to ShowWindow, from
 * an object registered with a locator, or from a view model filled beforehand.
 */
#include "shell/dev/media/MediaScene.h"

#include "engine/assets/Builtin.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/scene/Template.h"
#include "framework/services/AppFacade.h"
#include "framework/services/SimpleContext.h"
#include "media/audio/AudioManager.h"
#include "media/captures/ImageManager.h"
#include "media/captures/ImageManagerController.h"
#include "media/documents/ImageWordPanel.h"
#include "media/exam/ExamQuestion.h"
#include "media/images/ImageData.h"
#include "media/notes/NoteController.h"
#include "media/video/VideoInfo.h"
#include "media/watermarks/Watermarks.h"
#include "resources/files/PathUtil.h"
#include "ui/UIEventCode.h"

namespace soma {
namespace {

std::string SampleFile(const std::string& name) {
    return PathUtil::FromStreamingAssets("Media/" + name);
}

// List must have a member VideoInfoList, whatever it lists; ImageData is read through it just as
// VideoData is. An unreadable file becomes empty text and goes through the same check as bad JSON,
// and the window opens only if that succeeds.
template <class List>
void ShowList(std::string_view window, const std::string& fileName) {
    if (const auto list = FromJson<List>(FileUtilExtensions::ReadFile(SampleFile(fileName)).value_or("")))
        ShowWindow(window, list->VideoInfoList);
    else
        Log::Error("{}: {}", fileName, list.error());
}

} // namespace

Routine MediaScene::OpenScene() {
    co_await LoadBundles({"bundles/ui/common", "bundles/ui/objectshower"});
    co_await DevScene::OpenScene();
    // The menu belongs to the opened scene, so this lookup has to follow the await above.
    mMenu = World::Find("UICanvas")->Find("MediaMenu");
    mMenu->SetActive(true);
    ConnectCaptures();
    ConnectNotes();
    ConnectLessons();
    ConnectMusic();
}

void MediaScene::OnButton(std::string_view name, const Action<>& action) {
    Handle(mMenu->FindDescendant(name))->Get<Button>()->OnClick.Add(action);
}

void MediaScene::ConnectCaptures() {
    ImageManagerController::RegistScreenShots();
    OnButton("Capture", [] {
        // The window opens from the callback, once the sprite exists, and gets the sprite and the
        // controller as the two values of one message.
        ImageManager::Instance().Capture(Camera::Main(), false, [](std::shared_ptr<Sprite> capture) {
            ShowWindow("SaveImageWinow", MessageData<Any, Any>{capture, SimpleContext::Get<ImageManagerController>()});
        });
    });
    OnButton("Gallery", [] { ShowWindow("ImageManagerWindow"); });
}

void MediaScene::ConnectNotes() {
    // Hides the menu while notes are taken; the OnClose handler below brings it back, so the two
    // belong together.
    const Action<> openPen(this, [this] {
        mMenu->SetActive(false);
        ShowWindow("NoteControlWindow");
    });
    NoteController::Instance().OnClose.Add(this, [this] { mMenu->SetActive(true); });
    OnButton("Pen", openPen);
    OnButton("TextNotes", openPen);
    // A second action on the same button: beyond what "Pen" does, it closes the brush and opens a
    // note.
    OnButton("TextNotes", [] {
        NoteController::Instance().CloseBrush();
        NoteController::Instance().OpenNote();
    });
    // The path climbs out of the menu, as the sketch pad is its sibling and not its child.
    OnButton("TextureCanvas", {this, [this] { mMenu->Find("../SketchPad")->SetActive(true); }});
}

void MediaScene::ConnectLessons() {
    // As it is once a model has been opened: paths are taken whole.
    SimpleContext::Get<IFileOperation>()->SetRootPath("");
    const auto exam = std::make_shared<ExamQuestion>();
    exam->SetData(SampleFile("EyeExam.json"));
    AppFacade::RegistObject<ExamQuestion>(exam);
    SceneObject& marks = Instantiate(*Builtin::Load<Template>("UI/Watermarks"));
    // Each click flips the marks between shown and hidden, and the text is set either way.
    OnButton("Watermarks", {&marks, [&marks] {
                                marks.SetActive(!marks.IsActive());
                                UserLogo::SetTextMesh("审阅者");
                            }});
    OnButton("Exam", [] { ShowWindow("QuestonWinow"); });
    // The path goes into the view model before the window is shown, so that it is there when the
    // window opens.
    OnButton("Document", [] {
        ViewModelBinder::Add<ImageWordViewModel>().Path.SetValue(SampleFile("EyeDocument.json"));
        ShowWindow("ImageWordPanel");
    });
    OnButton("ImageList", [] { ShowList<ImageData>("ImageListWindow", "Images.json"); });
    OnButton("VideoList", [] { ShowList<VideoData>("VideoListWindow", "Videos.json"); });
}

void MediaScene::ConnectMusic() {
    // The id is captured by copy because the click comes long after this call has returned. The
    // routine is started on this component.
    const auto play = [this](std::string id) {
        return Action<>(this, [this, id] { Routines::Start(*this, PlayMusic(id)); });
    };
    OnButton("MorningMusic", play("music/morning"));
    OnButton("EveningMusic", play("music/evening"));
    OnButton("NoMusic", play(""));
    Slider& volume = *mMenu->FindDescendant("MusicVolume")->Get<Slider>();
    // Set before the handler is added, so that showing the current volume is not sent back to the
    // manager as a change.
    volume.SetValue(AudioManager::Instance().MusicVolume());
    volume.OnValueChanged.Add(&AudioManager::Instance(), &AudioManager::SetBGMusicVolume);
}

// Takes the id by value so that the coroutine keeps its own copy across the await. Playing waits
// for the load, which is requested again on each press.
Routine MediaScene::PlayMusic(std::string id) {
    co_await AudioManager::Instance().LoadAsynAudios({"music"});
    AudioManager::Instance().PlayBGMusic(id, true);
}

} // namespace soma
