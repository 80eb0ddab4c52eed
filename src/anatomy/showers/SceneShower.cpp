/*
 * Shows a model that is a complete scene instead of parts under a Root. Loading fetches the scene
 * template once, and Enter loads it into the world, collects views from its mesh colliders, reads
 * its camera pose and starts listening. Leave undoes this and puts the builtin Empty scene in its
 * place. Freeze and Unload both go through Leave, and mIsShown keeps the second of them from
 * acting again.
 */
#include "anatomy/showers/SceneShower.h"

#include "anatomy/marks/HotpointModelView.h"
#include "anatomy/operations/AnatomyMessageType.h"
#include "camera/CameraBasicData.h"
#include "engine/assets/SceneLoad.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "framework/messenger/IMessenger.h"
#include "framework/services/SimpleContext.h"

namespace soma::anatomy {

namespace {

// The camera orbits the pivot: a camera at (0, 0, -5) with its pivot at the origin gives a
// distance of 5 and the origin as position. The caller decides the order of the angles.
std::shared_ptr<CameraBasicData> PoseOf(const SceneObject& camera, const SceneObject& pivot, Vec2 angles) {
    auto pose = std::make_shared<CameraBasicData>();
    pose->InitDis = glm::distance(camera.Position(), pivot.Position());
    pose->InitAngle = {angles, 0};
    pose->Position = pivot.Position();
    pose->ClearOfPanels = true;
    Log::Info("获取相机数据：{} {} {}", pose->InitDis, pose->InitAngle, pose->Position);
    return pose;
}

} // namespace

Task<Result<>> SceneShower::LoadAsynAllAssets() {
    mScene = std::dynamic_pointer_cast<Template>(co_await LoadAsset(GetSceneName()));
    if (!mScene)
        co_return Fail("{}: the bundle has no scene \"{}\"", ModelPath, GetSceneName());
    Enter();
    co_return Result<>();
}

void SceneShower::Publish() {
    auto views = std::make_shared<std::vector<Handle<IModelView>>>();
    // The published list holds only handles; mViews owns the views.
    for (const auto& view : mViews)
        views->emplace_back(view.get());
    mViewModel->CurrentModelViews.SetValue(views);
    // The base clears the part views and the animation switch, so nothing of a part model shown
    // earlier stays published.
    ModelShowerBase::Publish();
}

std::shared_ptr<CameraBasicData> SceneShower::GetTargetCameraData() {
    for (const SceneObject* reference : World::FindAllWithTag("GameController")) {
        if (reference->Name() != "相机参考对象")
            continue;
        if (reference->ChildCount() > 0) {
            const SceneObject& camera = reference->Child(0);
            // The child is the camera and the reference its pivot. Local angles of x = 10 and y =
            // 30 give (30, 10) here, while the other layout, with 10 on the camera and 30 on its
            // parent, gives (10, 30).
            return PoseOf(camera, *reference, {camera.LocalEuler().y, camera.LocalEuler().x});
        }
        // Scenes that are laid out this way were authored for the angles in this order.
        if (const SceneObject* pivot = reference->Parent(); pivot && reference->Get<Camera>())
            return PoseOf(*reference, *pivot, {reference->LocalEuler().x, pivot->LocalEuler().y});
        // Only the first object of that name counts; if it fits neither layout, the result is
        // null.
        break;
    }
    return nullptr;
}

void SceneShower::Enter() {
    mIsShown = true;
    // The views and the camera pose are read from the loaded objects, so this comes before both.
    World::LoadScene(*mScene);
    for (MeshCollider* collider : World::FindComponents<MeshCollider>())
        mViews.push_back(std::make_shared<HotpointModelView>(collider->Owner().Name(), collider->Owner()));
    mCameraPose = GetTargetCameraData();
    mViewModel->SelectModelEvent.Add(this, &SceneShower::ClickObject);
    SetListening(true);
    ResetCamera();
    Publish();
}

void SceneShower::SetListening(bool listening) {
    // The scene's own view shows all of it, so centring goes back there too.
    auto* messenger = SimpleContext::Get<IMessenger>();
    if (!messenger)
        return;
    for (const AnatomyMessageType event : {AnatomyMessageType::RESET, AnatomyMessageType::FORCUS})
        messenger->SetListener(listening, event, this, &SceneShower::ResetCamera);
}

void SceneShower::Leave() {
    // A frozen scene that is then unloaded comes here twice. Without this test the second call
    // would load Empty over whatever is shown by then.
    if (!std::exchange(mIsShown, false))
        return;
    Log::Info("卸载场景:{}", GetSceneName());
    mViewModel->SelectModelEvent.RemoveAll(this);
    SetListening(false);
    // The published handles go before the views they point to.
    mViewModel->CurrentModelViews.Clear();
    mViews.clear();
    if (!World::IsShuttingDown())
        World::LoadScene(*FindBuiltinScene("Empty"));
}

} // namespace soma::anatomy
