/*
 * Gives tests a running model manager, with helpers that act on it as a user would and read the
 * outcome from the scene. Messages go out through the registered messenger and clicks through the
 * simulated hand, while Looks() reads the renderers themselves, not the view model. The manager is
 * a single shared instance, which the constructor initialises again for each test.
 */
#pragma once

#include "anatomy/loading/ModelLoader.h"
#include "anatomy/manager/AnatomyManager.h"
#include "anatomy/showers/AnatomyModelShower.h"
#include "display/raycast/RayCast.h"
#include "engine/render/Renderer.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/messenger/Messenger.h"
#include "resources/loaders/BundleResManager.h"
#include "support/ClickTest.h"
#include "support/ModelFolders.h"
#include "support/Near.h"

namespace soma::test {

using namespace anatomy;
using enum AnatomyMessageType;

/// The model manager with its services, but without windows.
class ShowerTest : public ClickTest {
protected:
    // The services are registered first and OnInitialized() comes last, so the manager finds them
    // all in place.
    explicit ShowerTest(Display display = Display::None) : ClickTest(display) {
        SimpleContext::Regist<IResLoad>(&BundleResManager::Instance());
        BundleResManager::Instance().Initial();
        SimpleContext::Regist<IMessenger>(std::make_shared<Messenger>());
        SimpleContext::Regist<RayCast>(std::make_shared<RayCast>());
        SimpleContext::Regist<IModelLoader>(std::make_shared<ModelLoader>());
        manager.OnInitialized();
    }

    /// Until the camera has arrived.
    void Open(const std::string& path) {
        Finish(manager.LoadAsyn(path));
        Pass(3);
    }

    std::string OpenSmall(std::string_view name = "Small", ModelType kind = ModelType::ANATOMY) {
        const std::string path = WriteModel(folder / name, SmallModel(kind));
        Open(path);
        return path;
    }

    // Argument types are deduced at the call, so Send(SELECT_MULTI, true) broadcasts a bool.
    template <class... Args>
    static void Send(AnatomyMessageType event, Args... args) {
        SimpleContext::Get<IMessenger>()->Broadcast(event, args...);
    }

    // The part must exist, as the handle is dereferenced directly. Hidden parts are found too,
    // which Looks() relies on.
    static SceneObject& Part(std::string_view name) { return *Handle(World::Find(name)); }
    void Click(std::string_view name) { hand.Tap(PixelOf(Part(name).Position())); }

    /// The three cubes from the left: "o" as it was, "*" yellow, "x" a ghost and "-" hidden.
    static std::string Looks() {
        std::string looks;
        for (const char* name : {"Left", "Middle", "Right"}) {
            const Material& material = Part(name).Get<Renderer>()->MaterialFor(0);
            // The order decides when several states meet: hidden wins over ghost, and ghost over
            // yellow.
            if (Part(name).IsCollapsed())
                looks += '-';
            else if (material.shader == Shader::Xray)
                looks += 'x';
            else
                looks += material.baseColor == colors::Yellow ? '*' : 'o';
        }
        return looks;
    }

    // Empty while no model is open.
    std::string ShownPath() const {
        return manager.CurrentModelControl() ? manager.CurrentModelControl()->BundleID : "";
    }

    AnatomyManager& manager = AnatomyManager::Instance();
    AnatomyViewModel& model = ViewModelBinder::Add<AnatomyViewModel>();
};

} // namespace soma::test
