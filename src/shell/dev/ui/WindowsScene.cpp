/*
 * Loads the bundles, opens the base scene, fills the data of the two bars, shows them and wires
 * the launcher. FillBars must come before the bars are shown, since they get their buttons through
 * the shared UIGlobeVariable. Tool buttons only show a tip with their name, whereas Switch buttons
 * flip their own images.
 */
#include "shell/dev/ui/WindowsScene.h"

#include "engine/animation/Tween.h"
#include "engine/app/Application.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Camera.h"
#include "framework/binding/ProgressViewModel.h"
#include "framework/binding/ViewModelBinder.h"
#include "ui/UIEventCode.h"
#include "ui/bars/UIGlobeVariable.h"
#include "ui/managers/UIMgr.h"

namespace soma {
namespace {

auto Saying(std::string text) {
    return [text] { ShowWindow("TipWindow", text); };
}

std::string IconPath(std::string_view icon) {
    return fmt::format("UIImages/Icon/{}", icon);
}

// Without an icon the name serves as the icon's file name; the gallery entry borrows the icon of
// the notes button instead.
ButtonAction Tool(const std::string& name, std::string_view icon = {}) {
    return {name, IconPath(icon.empty() ? name : icon), Saying("点击了" + name)};
}

// The big button's image holds the state, and the small one is set to match it, so the two agree
// after each click even if they differed before.
ButtonAction Switch(const std::string& name) {
    return ButtonAction::WithButtons(name, IconPath(name), [](const Any&, SceneObject& big, SceneObject& small) {
        const bool on = !big.GetEnabled<Image>();
        big.Get<Image>()->SetEnabled(on);
        small.Get<Image>()->SetEnabled(on);
    });
}

/// Before the camera, near enough to read. Upright it goes back until it is seen whole, into the free room above the
/// launcher and clear of the bar on the right, so that its close button can be reached.
Vec3 NotePlace() {
    // The width of a "WorldView" in the scene.
    constexpr float NoteWidth = 620 * 0.004f;
    constexpr float Nearest = 4;
    constexpr float ShareOfWidth = 0.75f, Left = 0.08f, Up = 0.28f;
    const Camera* camera = Camera::Main();
    if (!camera)
        return {0, 0, -6};
    const SceneObject& eye = camera->Owner();
    // Height and width of the view at distance 1; multiplied by a distance they give the size seen
    // there.
    const float seenHeight = 2 * std::tan(glm::radians(camera->fieldOfView / 2));
    const float seenWidth = seenHeight * camera->Aspect();
    if (camera->Aspect() >= 1)
        return eye.Position() + eye.Forward() * Nearest;
    // Far enough for the note to fill at most three quarters of the width. With a 60 degree field
    // of view and aspect 0.5 the width seen is about 0.577, so the distance is 2.48 / (0.75 *
    // 0.577), about 5.7.
    const float distance = std::max(Nearest, NoteWidth / (ShareOfWidth * seenWidth));
    const Vec3 right = eye.Rotation() * axis::Right, up = eye.Rotation() * axis::Up;
    // The offsets stand inside the product with the distance, so they remain shares of the view:
    // 28% of its height up and 8% of its width to the left, however far the note is.
    return eye.Position() + distance * (eye.Forward() + Up * seenHeight * up - Left * seenWidth * right);
}

} // namespace

Routine WindowsScene::OpenScene() {
    co_await LoadBundles({"bundles/ui/common", "bundles/vrui"});
    co_await DevScene::OpenScene();
    FillBars();
    ShowWindow("TopBar");
    ShowWindow("RightToolBar");
    WireLauncher();
}

void WindowsScene::FillBars() {
    // A default-constructed action, placed between the groups of buttons as a divider.
    const ButtonAction line;
    const ButtonAction notes = ButtonAction::WithChildren("笔记", IconPath("笔记管理"),
                                                          {Tool("截屏"), Tool("标注"), line, Tool("图库", "笔记管理")});
    UIGlobeVariable::RightButtonActions = std::make_shared<std::vector<ButtonAction>>(std::vector{
        Tool("还原"), Tool("全显"), Tool("撤销"), Tool("居中"), line, Switch("拆解"), Switch("解剖"), line, notes});
    UIGlobeVariable::TopBarModuleName = "常用窗口";
    // Appended to the list that is already there, while the right bar's list above is replaced
    // whole.
    UIGlobeVariable::TopBarActions->push_back({"关 闭", "UIImages/CmnIcon/clear-button", [] { Application::Quit(); }});
}

void WindowsScene::WireLauncher() {
    // "Tip", for example, finds the object "Launcher/OpenTip".
    const auto button = [](std::string_view name) -> Action<>& {
        return Handle(World::Find(fmt::format("Launcher/Open{}", name)))->Get<Button>()->OnClick;
    };
    // Capturing the bare pointer is enough, as string literals live as long as the program.
    for (const char* window : {"AboutUsWindow", "HelpWindow", "SystemSetWindow"})
        button(window).Add([window] { ShowWindow(window); });
    button("Message").Add([] { ShowWindow("MessageBoxWinow", "这是一条普通的消息，两个按钮都只是关闭它。"); });
    button("Question").Add(this, &WindowsScene::Ask);
    button("Tip").Add(Saying("保存成功"));
    button("WaitPage").Add(this, [this] { StartCoroutine(PretendToLoad()); });
    button("WorldNote").Add([] { UIMgr::Instance().Show3DUI("WorldNoteWindow", {}, NotePlace()); });
}

// The message carries the text and one action for each answer, confirm first and cancel second.
void WindowsScene::Ask() {
    ShowWindow("MessageBoxWinow", MessageData<Any, Action<>, Action<>>{"要继续吗？回答会显示在屏幕上方。",
                                                                       Saying("已确定"), Saying("已取消")});
}

Routine WindowsScene::PretendToLoad() {
    BindableProperty<float>& progress = ViewModelBinder::Add<ProgressViewModel>().Progress;
    // Reset before the page is shown, or a second run would open with the full progress of the
    // first.
    progress.SetValue(0);
    ShowWindow("WaitPage");
    // Awaited, so the page is hidden only after the progress has run from 0 to 1.
    co_await Tween::Value(*this, 0.f, 1, 2, [&progress](float value) { progress.SetValue(value); });
    HideWindow("WaitPage");
}

void WorldNoteWindow::InitView() {
    VRUIAnimBaseView::InitView();
    OnClick("Button_关闭", [this] { HideSelf(); });
}

} // namespace soma
