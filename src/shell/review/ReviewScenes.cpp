/*
 * Leads from the version check through the account form and the model list to the viewer. The
 * scenes await a shared step that loads the bundles before they show their own panel or run their
 * check. They do not call one another, but leave root and model in the shared view model and then
 * ask for the next scene by name. The form reads the account's list into `DataManager`, where the
 * list scene looks for it first.
 */
#include "shell/review/ReviewScenes.h"

#include "anatomy/library/LibraryPaths.h"
#include "engine/app/QualityLevels.h"
#include "engine/io/Folders.h"
#include "engine/io/Paths.h"
#include "engine/scene/World.h"
#include "resources/tables/DataManager.h"
#include "shell/LaunchOptions.h"
#include "shell/core/SceneController.h"
#include "shell/scenes/AnatomyScene.h"
#include "ui/UIEventCode.h"

namespace soma {

namespace {

constexpr int ReviewQuality = 5;
constexpr std::string_view UnreadableList = "无法读取这个账号的模型列表";

} // namespace

Routine ReviewScene::OpenWithTopBar() {
    QualityLevels::Set(ReviewQuality);
    ActiveProgressBar(true);
    co_await LoadBundles({"bundles/ui/common", "bundles/ui/anatomy/windows"});
    ActiveProgressBar(false);
    ShowWindow("AnatomyTopBar");
}

Routine CheckVisionScene::OpenScene() {
    co_await OpenWithTopBar();
    // The root has to be stored before the next scene is loaded, since the account form puts its
    // default into an empty one.
    co_await autoUpdate.CheckVirsion({this, [this](std::string assetPath) {
                                          anatomyViewModel->RootPath = std::move(assetPath);
                                          LoadScene(NextScene());
                                      }});
}

ExamineLoginScene::ExamineLoginScene() {
    // `UnloadScene` does not remove this handler, so it still answers when the viewer loads a
    // model later. The viewer's base class does not add it itself.
    anatomyViewModel->LoadModelCompleted.Add(this, [] { AnatomyScene::OfferModes(); });
}

Routine ExamineLoginScene::OpenScene() {
    // A root that is already there, from the version check or an earlier visit, is kept.
    if (anatomyViewModel->RootPath.empty())
        anatomyViewModel->RootPath = DefaultRoot();
    co_await OpenWithTopBar();
    loginPanel = std::make_shared<anatomy::LoginPanel>();
    loginPanel->ButtonAction = {this, &ExamineLoginScene::EnterModelList};
}

void ExamineLoginScene::UnloadScene() {
    // There is no panel yet if the scene is left while its bundles are loading.
    if (loginPanel)
        loginPanel->Dispose();
    // The exchange empties the member at once, which is how a running `ReadModelList` notices that
    // the scene was left. The panel itself lives to the end of the frame.
    World::KeepUntilEndOfFrame(std::exchange(loginPanel, nullptr));
}

std::string ExamineLoginScene::DefaultRoot() const {
    return LaunchOptions::Current().server;
}

void ExamineLoginScene::EnterModelList() {
    // An empty account is ignored, and so is a second press while the list is being read, so that
    // two reads never overlap.
    if (!anatomyViewModel->AuthorID.empty() && !mReading.IsRunning())
        mReading = Routines::Start(*this, ReadModelList());
}

Routine ExamineLoginScene::ReadModelList() {
    const Result<std::string> account = anatomy::AccountFolder(*anatomyViewModel);
    if (!account)
        co_return Log::Error("{}", account.error());
    DataManager& tables = DataManager::Instance();
    co_await tables.LoadAsynData<ExamineResInfoList>(*account + "/", ExamineResInfoList::TableName);
    // The scene may have been left meanwhile. It is never destroyed, so this ends on its own.
    if (!loginPanel)
        co_return;
    // The load reports nothing here, so success is judged by whether the table is there
    // afterwards.
    if (!tables.GetTable<ExamineResInfoList>(ExamineResInfoList::TableName)) {
        const std::string message = UnreadableMessage(*account);
        Log::Warning("{}", message);
        co_return loginPanel->SetError(message);
    }
    ManagerCenter::Dispatch(AreaCode::SCENE, SceneCode::SCENE_LOAD, "AnatomyExamineScene");
}

std::string ExamineLoginScene::UnreadableMessage(const std::string& /*account*/) const {
    // The root of the version record that comes with the build is only a place holder.
    if (LaunchOptions::Current().server.empty())
        return fmt::format("{}：没有设置模型服务器，请在启动时加上 --server 和它的地址", UnreadableList);
    return std::string(UnreadableList);
}

std::string ExamineLoginMobileScene::DefaultRoot() const {
    // The mobile libraries are looked for in a subfolder of the same server root.
    return paths::Join(ExamineLoginScene::DefaultRoot(), "android/");
}

std::string OfflineLoginScene::UnreadableMessage(const std::string& account) const {
    return fmt::format("{}：{}", UnreadableList, account);
}

std::string OfflineLoginScene::DefaultRoot() const {
    const std::string& library = LaunchOptions::Current().library;
    // The parentheses let both choices get the closing slash. With the working folder "/app" and
    // the library "../models" the root is "/models/".
    return (library.empty() ? Folders::Share() : paths::Normalize(paths::Join(Folders::Working(), library))) + "/";
}

Routine AnatomyExamineScene::OpenScene() {
    co_await OpenWithTopBar();
    // The panel outlives a visit, so coming back skips the account lookup and the read, and just
    // shows it again.
    if (!modelListPanel) {
        const Result<std::string> account = anatomy::AccountFolder(*anatomyViewModel);
        if (!account) {
            Log::Error("{}", account.error());
            // The scene then stays open with the top bar alone, which is why `UnloadScene` tests
            // the panel.
            co_return;
        }
        const std::string folder = *account + "/";
        Log::Info("{}", folder);
        DataManager& tables = DataManager::Instance();
        // The account form has read it.
        if (!tables.GetTable<ExamineResInfoList>(ExamineResInfoList::TableName))
            co_await tables.LoadAsynData<ExamineResInfoList>(folder, ExamineResInfoList::TableName);
        modelListPanel = std::make_unique<anatomy::ModelListPanel>(
            tables.GetTable<ExamineResInfoList>(ExamineResInfoList::TableName));
        modelListPanel->ButtonAction = {this, &AnatomyExamineScene::Choose};
    }
    modelListPanel->Show();
    Log::Info("打开场景：AnatomyExamineScene");
}

void AnatomyExamineScene::UnloadScene() {
    Log::Info("卸载场景：AnatomyExamineScene");
    // Hidden and not destroyed, so that the next opening finds it.
    if (modelListPanel)
        modelListPanel->Hide();
    // The viewer's own bars stand in its place.
    HideWindow("AnatomyTopBar");
}

void AnatomyExamineScene::Choose(const std::string& id) {
    // Set before the dispatch, because the viewer finds the model's folder by this ID when it
    // opens.
    anatomyViewModel->ModelID = id;
    ManagerCenter::Dispatch(AreaCode::SCENE, SceneCode::SCENE_LOAD, "AnatomyScene");
}

} // namespace soma
