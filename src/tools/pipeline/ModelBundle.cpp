#include "tools/pipeline/ModelBundle.h"

#include "engine/assets/AssetPath.h"
#include "engine/core/Strings.h"
#include "engine/render/Mesh.h"
#include "resources/tables/ModelAssetsInfo.h"

namespace soma {
namespace {

constexpr float Landscape = 16.f / 9, Portrait = 9.f / 16;

template <class T>
Json Stored(const T& value) {
    return Codec<T>::Write(value);
}

// Unlisted assets, as the templates beside them name them.

std::string MeshName(int index) {
    return fmt::format("#Mesh{}{}", index, asset_path::MeshExtension);
}

std::string MaterialName(int index) {
    return fmt::format("#Material{}{}", index, asset_path::DataExtension);
}

std::string PictureName(int index) {
    return fmt::format("#Picture{}.picture", index);
}

std::string ClipName(int index) {
    return fmt::format("#Clip{}{}", index, asset_path::DataExtension);
}

Json MaterialFields(const ModelMaterial& material) {
    Json fields = Json::Members{{"color", Stored(material.color)},
                                {"emission", Stored(material.emission)},
                                {"gloss", material.gloss},
                                {"alpha", Stored(material.alpha)},
                                {"doubleSided", material.doubleSided}};
    if (material.texture)
        fields.Set("texture", PictureName(*material.texture));
    if (material.normalTexture)
        fields.Set("normalTexture", PictureName(*material.normalTexture));
    return fields;
}

TemplateObject Placed(const std::string& name, const Pose& pose = {}) {
    return {Json::Members{{"name", name},
                          {"position", Stored(pose.position)},
                          {"rotation", Stored(pose.rotation)},
                          {"scale", Stored(pose.scale)}}};
}

class BundleMaker {
public:
    BundleMaker(ModelFolder content, const BundleInfoData& record);

    BundleWriter Make() &&;
    BundleWriter MakeParts() &&;

private:
    void AddSharedAssets();
    void AddTemplates(ModelAssetsInfo& assets);
    void AddScene();
    ModelAssetsInfo AssetsRecord() const;

    TemplateObject WholeModel() const;
    TemplateObject Tree(int node, const std::string& pathToTop) const;
    TemplateComponent RendererOf(int node, const std::string& pathToTop) const;
    TemplateObject CameraReference() const;
    bool IsAnimationKind() const;

    ModelFolder mContent;
    Model& mModel;
    const BundleInfoData& mRecord;
    std::string mFolder;
    std::vector<int> mTopNodes;
    std::vector<std::vector<int>> mChildren;
    BundleWriter mWriter;
};

BundleMaker::BundleMaker(ModelFolder content, const BundleInfoData& record)
    : mContent(std::move(content)),
      mModel(mContent.model),
      mRecord(record),
      mFolder("Assets/" + record.BundlePath + '/'),
      mChildren(mModel.nodes.size()) {
    for (int index = 0; const ModelNode& node : mModel.nodes)
        (node.parent ? mChildren[*node.parent] : mTopNodes).push_back(index++);
}

BundleWriter BundleMaker::Make() && {
    ModelAssetsInfo assets = AssetsRecord();
    if (mContent.kind == ModelType::SCENE)
        AddScene();
    else
        AddTemplates(assets);
    mWriter.AddData(fmt::format("{}ModelAssets{}", mFolder, asset_path::DataExtension), assets);
    AddSharedAssets();
    return std::move(mWriter);
}

BundleWriter BundleMaker::MakeParts() && {
    for (const int node : mTopNodes)
        mWriter.AddTemplate(fmt::format("{}{}{}", mFolder, mModel.nodes[node].name, asset_path::TemplateExtension),
                            Tree(node, ""));
    AddSharedAssets();
    return std::move(mWriter);
}

/// Uses the meshes up.
void BundleMaker::AddSharedAssets() {
    for (int index = 0; MeshData & mesh : mModel.meshes)
        mWriter.AddMesh(mFolder + MeshName(index++), Mesh(std::move(mesh)));
    for (int index = 0; const ModelMaterial& material : mModel.materials)
        mWriter.AddData(mFolder + MaterialName(index++), "Material", MaterialFields(material));
    for (int index = 0; const Bytes& picture : mModel.pictures)
        mWriter.AddPicture(mFolder + PictureName(index++), picture, gl::Filter::Mipmaps, gl::Wrap::Repeat);
    for (int index = 0; const AnimationClip& clip : mModel.clips)
        mWriter.AddData(mFolder + ClipName(index++), clip);
}

/// A part is never the top object of its template, whose copy would be named with "(Clone)".
void BundleMaker::AddTemplates(ModelAssetsInfo& assets) {
    const auto add = [&](const std::string& id, const TemplateObject& top) {
        mWriter.AddTemplate(fmt::format("{}{}{}", mFolder, id, asset_path::TemplateExtension), top);
        assets.ModelAssets.push_back({id, std::to_string(assets.ModelAssets.size())});
    };
    // Clips and bones cannot reach from one template into another, and the animation showers spend a frame on each.
    const bool hasSkin = std::ranges::any_of(mModel.nodes, [](const ModelNode& node) { return !node.bones.empty(); });
    if (IsAnimationKind() || hasSkin || !mModel.clips.empty())
        return add("Model", WholeModel());
    for (const int node : mTopNodes) {
        const std::string id = fmt::format("Part{}", assets.ModelAssets.size());
        TemplateObject top = Placed(id);
        top.children.push_back(Tree(node, "../"));
        add(id, top);
    }
}

void BundleMaker::AddScene() {
    TemplateObject scene = Placed(mRecord.ModelIdentifier);
    scene.children = {WholeModel(), CameraReference()};
    mWriter.AddTemplate(fmt::format("{}{}{}", mFolder, mRecord.ModelIdentifier, asset_path::SceneExtension), scene);
}

ModelAssetsInfo BundleMaker::AssetsRecord() const {
    ModelAssetsInfo assets;
    assets.ModelIdentifier = mRecord.ModelIdentifier;
    assets.BundlePath = mRecord.BundlePath;
    assets.NameCN = mRecord.NameCN;
    assets.NameEN = mRecord.NameEN;
    assets.Resume = mRecord.Resume;
    assets.ModelType = mRecord.Type;
    assets.InitAngle = {mContent.view.yaw, mContent.view.pitch, 0};
    assets.Position = mContent.view.pivot;
    // The shower steps back by this much, divided by the aspect of the screen.
    const float stepBack = IsAnimationKind() ? 1 : 1.5f;
    const auto needed = [&](float aspect) {
        return FillingDistance(mModel, mContent.view, aspect) - stepBack / aspect;
    };
    assets.InitDis = std::max(needed(Landscape), needed(Portrait));
    return assets;
}

TemplateObject BundleMaker::WholeModel() const {
    TemplateObject top = Placed("Model");
    for (const int node : mTopNodes)
        top.children.push_back(Tree(node, "../"));
    Json::Array clips;
    for (int index = 0; std::cmp_less(index, mModel.clips.size()); ++index)
        clips.push_back(ClipName(index));
    if (!clips.empty())
        top.components.push_back({"ClipPlayer", Json::Members{{"clips", clips}}});
    return top;
}

/// `pathToTop` leads from the node to the object above the model's top nodes.
TemplateObject BundleMaker::Tree(int node, const std::string& pathToTop) const {
    TemplateObject object = Placed(mModel.nodes[node].name, mModel.nodes[node].pose);
    if (mModel.nodes[node].mesh)
        object.components = {RendererOf(node, pathToTop), {"MeshCollider"}};
    for (const int child : mChildren[node])
        object.children.push_back(Tree(child, pathToTop + "../"));
    return object;
}

TemplateComponent BundleMaker::RendererOf(int index, const std::string& pathToTop) const {
    const ModelNode& node = mModel.nodes[index];
    Json::Array materials, bones;
    for (const int material : node.materials)
        materials.push_back(MaterialName(material));
    for (const int bone : node.bones)
        bones.push_back(pathToTop + mModel.PathOf(bone));

    Json fields = Json::Members{{"mesh", MeshName(*node.mesh)}, {"materials", materials}};
    if (bones.empty())
        return {"MeshRenderer", fields};
    fields.Set("bones", bones);
    return {"SkinnedMeshRenderer", fields};
}

/// The scene shower takes the opening view from this pivot and its child.
TemplateObject BundleMaker::CameraReference() const {
    const OpeningView& view = mContent.view;
    const Quat rotation = FromEuler({view.pitch, view.yaw, 0});
    TemplateObject camera =
        Placed("Camera", {rotation * Vec3(0, 0, -FillingDistance(mModel, view, Landscape)), rotation});
    camera.components.push_back({"Camera", Json::Members{{"enabled", false}}});

    TemplateObject pivot = Placed("相机参考对象", {view.pivot});
    pivot.fields.Set("tag", "GameController");
    pivot.children.push_back(std::move(camera));
    return pivot;
}

bool BundleMaker::IsAnimationKind() const {
    return mContent.kind == ModelType::ANIMATION || mContent.kind == ModelType::ANIMATION_SINGLE;
}

} // namespace

NamedBundle MakePartBundle(Model model, const std::string& bundlePath) {
    BundleInfoData record;
    record.BundlePath = bundlePath;
    return {strings::Lower(bundlePath), BundleMaker({.model = std::move(model)}, record).MakeParts()};
}

NamedBundle MakeModelBundle(ModelFolder content, const BundleInfoData& record) {
    return {strings::Lower(record.BundlePath), BundleMaker(std::move(content), record).Make()};
}

} // namespace soma
