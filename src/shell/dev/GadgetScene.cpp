/*
 * Loads the eye model, opens the plain developer scene and then sets up a menu tree, a measuring
 * line, a cone and a colouring page on objects that it finds in the world by name. The model comes
 * first because the tree is built from its menu data. For the colouring, a page is drawn in code,
 * photographed through a lens and handed to the page camera's renderer as if a real camera had
 * seen it.
 */
#include "shell/dev/GadgetScene.h"

#include "camera/CameraManage.h"
#include "display/gadgets/Coloring3D.h"
#include "display/gadgets/DistanceLine.h"
#include "display/gadgets/MeshCreator.h"
#include "display/gadgets/SphereDemo.h"
#include "display/viewer/ShowObjectManager.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/events/PointerEvents.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/tracking/CameraImageRenderer.h"
#include "engine/tracking/PageFilm.h"

namespace soma {

namespace {

// The centre is the middle of the picture: half of 480 is 240, and half of 360 is 180.
const Lens PageLens{.size = {480, 360}, .focalLength = 520, .center = {240, 180}};

// The object must exist and have a `T`, as the result is a reference and cannot stand for a
// missing one.
template <class T>
T& Named(std::string_view name) {
    return *Handle(Handle(World::Find(name))->Get<T>());
}

/// Four coloured fields, which move round by one with each page.
Picture ColouredPage(int number) {
    constexpr int Side = 64;
    const Color fields[] = {*strings::ParseColor("#E5484D"), *strings::ParseColor("#F5BA5B"),
                            *strings::ParseColor("#2DD4BF"), *strings::ParseColor("#4C7DF0")};
    Picture page(Size(Side), PixelFormat::RGB24);
    // Integer division gives 0 for the first half of a side and 1 for the second, which numbers
    // the quarters 0 to 3. For page 1, the pixel (40, 10) has 80 / 64 = 1 and 20 / 64 = 0, so its
    // index is 1 + 0 + 1 = 2, the third colour.
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            page.SetPixel(x, y, fields[(2 * x / Side + 2 * (2 * y / Side) + number) % 4]);
    return page;
}

} // namespace

Routine GadgetScene::OpenScene() {
    co_await ShowObjectManager::Instance().LoadModelAsyn("EyeModel", OnProgress);
    // The base scene activates the orbit camera, so its distance is set after this.
    co_await DevScene::OpenScene();
    CameraManage::Instance().SetCameraData({.InitDis = 5});
    ShowTree();
    ShowLine();
    ShowCone();
    ShowColoring();
}

void GadgetScene::ShowTree() {
    SceneObject& opener = *Handle(World::Find("TreeRoot"));
    // The panel is a static member shared by all trees, and is set before this tree is built.
    TreeMenu::MenuPanel = opener.Find("../MenuPanel");
    mTree = std::make_unique<TreeMenu>(ShowObjectManager::Instance().GetMenuData()->ChildData, opener);
}

void GadgetScene::ShowLine() {
    using enum DistanceLine::UnitType;
    DistanceLine::Instance->SetLineWidth(0.02f);
    DistanceLine::Instance->SetTextDirection(90);
    // This agrees with the switched-off toggle, whose handler does not run until it is changed.
    DistanceLine::Instance->SetUnit(CENTIMETER);
    Named<Toggle>("Metres").OnValueChanged.Add(
        [](bool on) { DistanceLine::Instance->SetUnit(on ? METER : CENTIMETER); });
    // The camera holds still while one of these is dragged.
    for (const char* name : {"Sphere", "Handle"}) {
        auto& events = Handle(World::Find(name))->GetOrAdd<PointerEvents>();
        events.OnDown.Add([] { CameraManage::Instance().Lock(); });
        events.OnUp.Add([] { CameraManage::Instance().UnLock(); });
    }
}

void GadgetScene::ShowCone() {
    SceneObject& cone = MeshCreator::CreateCone(32, 0, 0, 0.4f, 40, false);
    // It looks at its parent, and so points its tip away from the sphere.
    cone.SetParent(World::Find("Sphere"));
    cone.SetLocalPosition({0, 2.2f, 0});
    cone.Add<LookAtT>();
    auto look = std::make_shared<Material>(Shader::Standard, *strings::ParseColor("#F5BA5B"));
    // Both sides are drawn, so the cone's surface also shows from within.
    look->doubleSided = true;
    cone.Get<Renderer>()->SetMaterial(look);
}

void GadgetScene::ShowColoring() {
    Handle(World::Find("PageCamera"))->Add<CameraImageRenderer>();
    // The renderer must already be on the page camera, because `TurnPage` looks it up there. This
    // first call gives the colouring a picture before the button is pressed.
    TurnPage();
    Named<Button>("TurnPage").OnClick.Add(this, &GadgetScene::TurnPage);
    Named<Toggle>("Freeze").OnValueChanged.Add([](bool on) {
        auto& coloring = Named<Coloring3D>("Coloured");
        on ? coloring.SetStaticPic() : coloring.SetDynamicPic();
    });
}

void GadgetScene::TurnPage() {
    // The pose is read at each turn, so a page that has been moved is photographed where it now
    // lies.
    const PageShot shot{.pose = Handle(World::Find("Page"))->LocalPose()};
    // The number rises after use, so the first page is 0 and the colours repeat after four pages.
    // The frame must carry the same lens that took the picture, or the page's position in it would
    // not fit.
    const CameraFrame frame{.picture = PageFilm(ColouredPage(mPage++), PageLens).Shoot(shot), .lens = PageLens};
    Named<CameraImageRenderer>("PageCamera").UpdateFrame(frame, false);
}

} // namespace soma
