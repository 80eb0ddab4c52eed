/*
 * Draws models off screen and hands back the pictures. The constructor starts the engine and sets
 * up a camera with a caption; Show builds scene objects from a model, Pose moves them, and Take
 * places the camera and captures. Show has to come first, because the other two work on the stand,
 * model and view that it stores.
 */
#include "apps/samples/Studio.h"

#include "engine/animation/ClipState.h"
#include "engine/assets/Builtin.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace soma::samples {
namespace {

std::unique_ptr<Application> StartEngine() {
    try {
        return std::make_unique<Application>(ApplicationOptions{Display::Offscreen, {64, 64}});
    } catch (const std::runtime_error& error) {
        // Only a runtime_error leads to the engine without a display. If that one fails to start
        // as well, its exception reaches whoever makes the Studio.
        Log::Warning("The samples get blank pictures: {}", error.what());
        return std::make_unique<Application>(ApplicationOptions{Display::None});
    }
}

std::shared_ptr<Material> MakeMaterial(const ModelMaterial& stored, const Model& model) {
    auto material = std::make_shared<Material>(Shader::Standard, stored.color);
    material->gloss = stored.gloss;
    material->emission = stored.emission;
    if (stored.texture) {
        material->mainTexture = std::make_shared<Texture>(Picture::Decode(model.pictures[*stored.texture]).value());
        material->mainTexture->filter = gl::Filter::Mipmaps;
        material->mainTexture->wrap = gl::Wrap::Repeat;
    }
    return material;
}

void Build(const Model& model, SceneObject& stand) {
    MaterialList materials;
    for (const ModelMaterial& material : model.materials)
        materials.push_back(MakeMaterial(material, model));

    std::vector<SceneObject*> objects;
    for (const ModelNode& node : model.nodes) {
        // The list is read while it is being filled, so a parent must come before its children in
        // model.nodes. A node without a parent hangs on the stand.
        objects.push_back(&SceneObject::Create(node.name, node.parent ? objects[*node.parent] : &stand));
        objects.back()->SetLocalPose(node.pose);
    }
    // A second pass, because a bone may be any node, even one that comes after the mesh it bends.
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const ModelNode& node = model.nodes[index];
        if (!node.mesh)
            continue;
        auto& renderer = objects[index]->Add<SkinnedMeshRenderer>();
        renderer.SetMesh(std::make_shared<Mesh>(model.meshes[*node.mesh]));
        for (const int bone : node.bones)
            renderer.bones.emplace_back(objects[bone]);
        MaterialList own;
        for (const int material : node.materials)
            own.push_back(materials[material]);
        renderer.SetMaterials(std::move(own));
    }
}

} // namespace

Studio::Studio() : mApplication(StartEngine()) {
    const auto rig = Builtin::Load<Template>("Rig/MainCamera");
    if (!rig)
        throw std::runtime_error("the assets have not been packed");
    mCamera = Instantiate(*rig).Get<Camera>();
    mCaption = SceneObject::Create("Caption", &mCamera->Owner()).Add<Text3D>();
    mCaption->background = colors::Black.WithAlpha(0.7f);
}

void Studio::Show(const Model& model, const OpeningView& view, std::string caption) {
    // Must be asked before the next line moves the caption away.
    mCaption->SetEnabled(!caption.empty());
    mCaption->text = std::move(caption);
    if (mStand)
        mStand->DestroyNow();
    mStand = SceneObject::Create("Stand");
    Build(model, *mStand);
    mModel = model;
    mView = view;
}

void Studio::Pose(const AnimationClip& clip, float progress) {
    ClipState state(std::make_shared<AnimationClip>(clip), *mStand);
    state.SetNormalizedTime(progress);
    state.Apply();
}

Picture Studio::Take(Size size, const OpeningView& view) {
    const Quat rotation = FromEuler({view.pitch, view.yaw, 0});
    // The distance is measured for the opening view and then scaled by the zooms: a view with
    // twice the opening zoom is taken from half as far.
    const float distance = FillingDistance(mModel, mView, static_cast<float>(size.x) / size.y) * mView.zoom / view.zoom;
    mCamera->Owner().SetLocalPose({view.pivot - rotation * axis::Forward * distance, rotation});

    const float captionDistance = distance / 3;
    // Half the height of what the camera sees at the caption's distance. With a field of view of
    // 60 degrees and a distance of 9, the caption stands 3 away, the half height is 1.73 and the
    // caption sits 1.45 below the middle. Scaling by the same half height keeps its share of the
    // picture constant.
    const float halfHeight = captionDistance * std::tan(glm::radians(mCamera->fieldOfView / 2));
    mCaption->Owner().SetLocalPose({{0, -0.84f * halfHeight, captionDistance}, {}, Vec3(halfHeight)});
    return mCamera->Capture(size).Converted(PixelFormat::RGB24);
}

} // namespace soma::samples
