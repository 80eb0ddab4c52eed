/*
 * Picks the model folder, checks it, waits for the viewer, loads the model and quits with code 1
 * if the check or the load fails. The check comes before the wait, so a mistaken path is reported
 * without waiting for the scene. After the load, success is judged by whether the manager has a
 * current model.
 */
#include "shell/desktop/PlayerStart.h"

#include "anatomy/manager/AnatomyManager.h"
#include "engine/app/Application.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Locations.h"
#include "engine/io/Paths.h"
#include "shell/LaunchOptions.h"
#include "shell/core/SceneController.h"
#include "shell/scenes/AnatomyScene.h"
#include "ui/UIEventCode.h"

namespace soma {
namespace {

bool IsViewerOpen() {
    // Before the first load the scene is null, and the cast of null is null, so the wait simply
    // goes on.
    const auto* scene = dynamic_cast<AnatomyScene*>(SceneController::Instance().CurrentScene());
    return scene && scene->IsOpen();
}

/// The usual mistakes, which the loader would put less plainly.
Result<> CheckPlainFolder(const std::string& folder) {
    // The tests below look at plain files on disk, so addresses and paths inside archives are left
    // to the loader.
    if (paths::IsRemote(folder) || locations::IsInArchive(folder))
        return {};
    // A package is a file too, so this must come before the general test for files. Lower case
    // lets ".ZIP" match.
    if (Files::IsFile(folder) && strings::Lower(paths::Extension(folder)) == ".zip")
        return Fail("it is a package, which soma asset-tool opens");
    if (Files::IsFile(folder))
        return Fail("it is a file; soma-pack makes a model folder of a model file");
    if (!Files::IsFolder(folder))
        return Fail("there is no such folder");
    const std::string record = folder + "/Config.dat";
    // This catches, for example, a folder named Config.dat, which the next test would report as
    // missing.
    if (!Files::IsFile(record) && Files::Exists(record))
        return Fail("its Config.dat is not a regular file");
    if (!Files::IsFile(record))
        return Fail("it is no model folder, as it has no Config.dat");
    return {};
}

void GiveUp(const std::string& folder, std::string_view reason) {
    Log::Error("cannot open \"{}\": {}", folder, reason);
    Application::Quit(1);
}

} // namespace

std::string PlayerStart::ModelFolder() {
    const std::string& argument = LaunchOptions::Current().argument;
    if (argument.empty())
        return Folders::Share() + "/samples/Eye";
    // An address must not be joined to the working folder or normalised as a local path.
    if (paths::IsRemote(argument))
        return std::string(paths::WithoutTrailingSeparators(argument));
    return paths::Normalize(paths::Join(Folders::Working(), locations::ToPath(argument)));
}

Routine PlayerStart::Open(std::string folder) {
    if (const Result<> checked = CheckPlainFolder(folder); !checked)
        co_return GiveUp(folder, checked.error());

    co_await Until{IsViewerOpen};
    ShowWindow("AnatomyInfoPanel");
    auto& manager = anatomy::AnatomyManager::Instance();
    co_await manager.LoadAsyn(folder);
    if (!manager.CurrentModelControl())
        GiveUp(folder, "it holds no model that can be shown");
}

} // namespace soma
