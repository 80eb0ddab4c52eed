/*
 * Sets up a UI fixture whose views come from templates built in memory, so tests need no asset
 * files. The ViewTest constructor registers the classes, a camera area, the loader and a tagged
 * canvas, and only then dispatches UI_INITIAL. Tests then drive input through the pointer helpers
 * and read results from CountingView, CameraArea and Visible.
 */
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/input/Input.h"
#include "framework/FrameworkClasses.h"
#include "framework/services/SimpleContext.h"
#include "resources/builtin/ResourceLoader.h"
#include "support/EngineTest.h"
#include "ui/UIClasses.h"
#include "ui/UIEventCode.h"
#include "ui/managers/UIManager.h"
#include "ui/views/VRUIAnimBaseView.h"

namespace soma::test {

/// Has the template of every view but `Missing`: a square with the button "OK", animated if its name says so.
class ViewTemplates : public ResourceLoader {
    std::shared_ptr<Asset> LoadTypedAsset(const std::string& id, AssetType) override {
        // Keeps what follows the last slash: "Bundles/UI/AnimatedBox" gives "AnimatedBox". Without
        // a slash, rfind returns npos, and adding 1 wraps to 0, so the whole id is the name.
        const std::string name = id.substr(id.rfind('/') + 1);
        auto made = std::make_shared<Template>();
        made->root.fields = Json::Members{{"name", name}, {"size", 400}};
        made->root.components.push_back({"Image"});
        if (name.starts_with("Animated"))
            made->root.components.push_back({"InterfaceAnimManager"});
        made->root.children.push_back({Json::Members{{"name", "OK"}, {"size", 100}}, {{"Image"}, {"Button"}}, {}});
        return name == "Missing" ? nullptr : made;
    }
};

template <UIViewType Type, UIViewMode Mode, UIPierceType Pierce = UIPierceType::None>
struct CountingView : VRUIAnimBaseView {
    CountingView() { UIDisType = {Type, Mode, Pierce}; }
    void Update() override { ++updates; }
    int updates = 0;
};

/// The camera's end of the bus.
struct CameraArea : AreaManager<CameraArea> {
    void Excute(std::string_view code, const Any& message) override {
        // Each message overwrites the one before, so check this right after the step under test.
        // Code "X" with a message that prints as "5" gives "X 5".
        last = fmt::format("{} {}", code, message.ToString());
    }
    std::string last;
};

class ViewTest : public EngineTest {
protected:
    ViewTest() {
        RegisterFrameworkClasses();
        RegisterUIClasses();
        ManagerCenter::RegistArea<CameraArea>(AreaCode::CAMERA);
        SimpleContext::Regist<IResLoad>(&SceneObject::Create("Loader").Add<ViewTemplates>());
        SceneObject::Create("UICanvas").Add<Canvas>().Owner().SetTag("UICanvas");
        ManagerCenter::Dispatch(AreaCode::UI, "UI_INITIAL", "Bundles/UI");
    }

    static UIManager& UI() { return UIManager::Instance(); }
    template <class T>
    static T& View() {
        // The lookup goes by T's class name, and a view of another type under that name throws
        // std::bad_cast.
        return dynamic_cast<T&>(*UI().GetUIViewBase(ClassOf<T>().name));
    }
    /// The active children of a root from back to front: "A B".
    static std::string Visible(std::string_view root) {
        std::string names;
        for (const SceneObject* child : World::Find(root)->Children())
            if (child->IsActive())
                names += (names.empty() ? "" : " ") + child->Name();
        // With A and C active and B inactive the result is "A C"; with none active it is empty.
        return names;
    }

    void Point(Vec2 position) {
        Input::Post(MouseMoveEvent{position});
        Frames();
    }
    void SetButton(bool down) {
        Input::Post(MouseButtonEvent{MouseButton::Left, down});
        Frames();
    }
    // Moves first so the press happens at the position, and runs frames between press and release
    // so they arrive as separate steps.
    void Click(Vec2 position) {
        Point(position);
        SetButton(true);
        SetButton(false);
    }

    static inline const Vec2 Middle{640, 360};
};

} // namespace soma::test
