#include "tools/placement/ARTargetModelMgr.h"

#include <algorithm>

#include "anatomy/manager/AnatomyManager.h"
#include "ar/ModelBody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace soma {
namespace {

using Renderers = std::vector<MeshRenderer*>;

/// The skinned ones come last.
Renderers RenderersOf(SceneObject& body) {
    Renderers renderers = body.GetAllInChildren<MeshRenderer>();
    std::ranges::stable_partition(renderers,
                                  [](auto* renderer) { return !dynamic_cast<SkinnedMeshRenderer*>(renderer); });
    return renderers;
}

/// How far the parts lie from the picture's middle; at least 1.
float Reach(const Renderers& renderers) {
    float reach = 1;
    for (const MeshRenderer* renderer : renderers)
        reach = std::max(reach, glm::length(Vec2(renderer->Owner().Position())));
    return reach;
}

/// The distance of the part that is farthest from the picture's plane, plus that part's height.
float Depth(const Renderers& renderers) {
    // Turning a part that lies in the plane leaves it a rounding error off.
    constexpr float InPlane = 1e-5f;
    float distance = 0;
    float height = 0;
    for (const MeshRenderer* renderer : renderers)
        if (const float z = std::abs(renderer->Owner().Position().z); z > std::max(distance, InPlane)) {
            distance = z;
            height = renderer->WorldBounds().Extent().y;
        }
    return height + distance;
}

} // namespace

ARTargetModelMgr::ARTargetModelMgr() : mTarget(World::Find("ARImageTarget")) {}

SceneObject* ARTargetModelMgr::ModeTran() {
    const auto& manager = anatomy::AnatomyManager::Instance();
    if (mBody || manager.IsLoading() || !manager.CurrentModelControl())
        return mBody;
    mRoot = manager.CurrentModelControl()->Root;
    mBody = ModelBody(mRoot);
    if (mBody)
        mLoadedPose = mBody->LocalPose();
    return mBody;
}

void ARTargetModelMgr::AutoSet() {
    SceneObject* body = ModeTran();
    if (!body)
        return;
    body->SetParent(mTarget);
    body->SetLocalPose({.scale = mLoadedPose.scale});
    const Renderers renderers = RenderersOf(*body);

    const float scale = 1 / (2 * Reach(renderers));
    scaleAction(scale);
    SetScale(scale);

    const Vec3 rotation(0, 180, 0);
    rotationAction(rotation);
    SetRotate(rotation);

    const Vec3 position(0, 0, 0 - scale * Depth(renderers));
    positionAction(position);
    SetPostion(position);
}

void ARTargetModelMgr::Place(const ARTransfrom& pose) {
    SceneObject* body = ModeTran();
    if (!body)
        return;
    body->SetParent(mTarget);
    body->SetLocalPose({pose.localPosition, FromEuler(pose.localEulerAngles), Vec3(pose.scale)});
    scaleAction(pose.scale);
    rotationAction(pose.localEulerAngles);
    positionAction(pose.localPosition);
}

void ARTargetModelMgr::SetScale(float scale) {
    if (SceneObject* body = ModeTran())
        body->SetLocalScale(scale);
}

void ARTargetModelMgr::SetRotate(Vec3 degrees) {
    if (SceneObject* body = ModeTran())
        body->SetLocalEuler(degrees);
}

void ARTargetModelMgr::SetPostion(Vec3 position) {
    if (SceneObject* body = ModeTran())
        body->SetLocalPosition(position);
}

void ARTargetModelMgr::Clear() {
    SceneObject* root = std::exchange(mRoot, nullptr);
    SceneObject* body = std::exchange(mBody, nullptr);
    if (!body)
        return;
    if (!root)
        return body->Destroy();
    body->SetParent(body == root ? nullptr : root);
    body->SetLocalPose(mLoadedPose);
}

} // namespace soma
