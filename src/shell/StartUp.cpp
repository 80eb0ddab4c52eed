/*
 * Takes the program from launch options to an open application with its entry scene loaded.
 * `StartUp` checks the build, stores the options, sets the folders, registers the classes, finds
 * the scene, opens the display and loads, in that order. A step that fails returns its error at
 * once, so the later ones can rely on what came before.
 */
#include "shell/StartUp.h"

#include <algorithm>

#include "anatomy/AnatomyClasses.h"
#include "ar/ARClasses.h"
#include "camera/CameraClasses.h"
#include "display/DisplayClasses.h"
#include "engine/app/EngineClasses.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/Builtin.h"
#include "engine/assets/SceneLoad.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "flow/FlowClasses.h"
#include "framework/FrameworkClasses.h"
#include "media/MediaClasses.h"
#include "resources/ResourcesClasses.h"
#include "shell/ShellClasses.h"
#include "shell/dev/DevClasses.h"
#include "tools/editor/EditorClasses.h"
#include "tools/packaging/PackagingClasses.h"
#include "tools/placement/PlacementClasses.h"
#include "tools/scrambler/ScramblerClasses.h"
#include "ui/UIClasses.h"

namespace soma {
namespace {

/// An entry scene's root may choose another streaming-assets folder than "anatomy".
Result<> SetFolders(const LaunchOptions& launch) {
    Folders::SetStreamingAssets(Folders::Share() + "/streaming/anatomy");
    Folders::SetHome(launch.home);
    // The library is optional, so only a path that was given is checked. The message shows it in
    // absolute form, which reveals what a relative path was resolved against.
    if (!launch.library.empty() && !Files::IsFolder(launch.library))
        return Fail("--library names no folder: {}", Files::Absolute(launch.library));
    // Without `--home` there must be a default folder to fall back on.
    if (launch.home.empty() && Folders::Home().empty())
        return Fail("{}", Folders::NoHome);
    // Only a home folder named on the command line is created here; the default one is left as it
    // is.
    return launch.home.empty() ? Result<>() : Files::CreateFolder(launch.home);
}

Result<std::shared_ptr<Template>> FindEntryScene(const LaunchOptions& launch) {
    const bool developer = launch.build == Build::Developer;
    // With the build "dev" and the argument "lights" this looks for "dev/lights"; with "host" it
    // looks for "host" and ignores the argument.
    if (auto scene = FindBuiltinScene(developer ? "dev/" + launch.argument : launch.build))
        return scene;
    if (developer)
        return Fail("there is no developer scene \"{}\"; try {}", launch.argument,
                    fmt::join(DeveloperSceneNames(), ", "));
    return Fail("the build \"{0}\" has no entry scene: \"Scenes/{0}\" is not among the built-in assets", launch.build);
}

Result<std::unique_ptr<Application>> OpenApplication(const ApplicationOptions& options) {
    // Opening reports failure by throwing. Only `std::runtime_error` is turned into a `Result`;
    // other exceptions pass through to the caller.
    try {
        return std::make_unique<Application>(options);
    } catch (const std::runtime_error& failure) {
        return Fail("{}", failure.what());
    }
}

} // namespace

// Classes are looked up by name later, as when `SceneController` makes a scene from its id, so
// this must run before an entry scene is loaded.
void RegisterAllClasses() {
    RegisterEngineClasses();
    RegisterFrameworkClasses();
    RegisterResourcesClasses();
    RegisterUIClasses();
    RegisterCameraClasses();
    RegisterMediaClasses();
    RegisterDisplayClasses();
    RegisterAnatomyClasses();
    RegisterARClasses();
    RegisterEditorClasses();
    RegisterFlowClasses();
    RegisterPackagingClasses();
    RegisterPlacementClasses();
    RegisterScramblerClasses();
    RegisterShellClasses();
    RegisterDevClasses();
}

Result<std::unique_ptr<Application>> StartUp(const LaunchOptions& launch, Display display,
                                             std::optional<float> fixedStep) {
    const Build* build = Build::Find(launch.build);
    if (!build)
        return Fail("there is no build \"{}\"", launch.build);
    // Must precede the loading of the scene, because `GameRoot::Created` reads the log option from
    // here. An unknown build leaves the stored options untouched.
    LaunchOptions::Current() = launch;
    Log::ShowInfo(launch.log);
    if (const auto folders = SetFolders(launch); !folders)
        return Fail(folders);
    RegisterAllClasses();

    // Sought before the display opens, so a wrong scene name fails without opening one.
    const auto scene = FindEntryScene(launch);
    if (!scene)
        return Fail(scene);
    auto application = OpenApplication({.display = display, .size = launch.size, .fixedStep = fixedStep});
    // A failed opening skips the load and is returned as it is, with its own message.
    if (application)
        World::LoadScene(**scene);
    return application;
}

std::vector<std::string> DeveloperSceneNames() {
    std::vector<std::string> names;
    // The folder may list other assets as well, so only paths with the scene extension count.
    for (const std::string& path : Builtin::Paths("Scenes/dev"))
        if (path.ends_with(asset_path::SceneExtension))
            names.emplace_back(asset_path::Name(path));
    std::ranges::sort(names);
    return names;
}

} // namespace soma
