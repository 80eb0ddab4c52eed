/*
 * Tracks the enabled renderers and a counter of changes, hands out shared or owned materials, and
 * poses skinned meshes on the processor. Materials are shared until `Materials` is called, which
 * swaps each one for a copy tied to this renderer's life. `PosedMesh` is where bounds and drawing
 * meet: both ask it for the mesh, and a skinned renderer works out its pose there, at most once
 * for each state of mesh, object and bones. The fingerprint methods cover the same inputs, so that
 * a change in them can be noticed without posing anything.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Fields.h"
#include "engine/core/OrderedSet.h"
#include "engine/render/Fingerprint.h"

namespace soma {
namespace {

OrderedSet<Renderer> running;
std::uint64_t changes = 0;

// Unused slots are skipped, so their bone index is never read. With affine bones the last element
// is the sum of the weights: at zero the vertex has no bone, and identity leaves it at rest.
Mat4 Blend(const SkinWeights& vertex, const std::vector<Mat4>& bones) {
    Mat4 blended(0);
    for (int i = 0; i < 4; ++i)
        if (vertex.weights[i] != 0)
            blended += bones[vertex.bones[i]] * vertex.weights[i];
    return blended[3].w == 0 ? Mat4(1) : blended;
}

// The 3 by 3 part drops the translation, which must not move a direction. The sign is carried over
// unturned.
PackedDirection Turn(const Mat4& matrix, PackedDirection packed) {
    return {glm::mat3(matrix) * packed.Direction(), packed.Sign()};
}

} // namespace

const std::vector<Renderer*>& Renderer::All() {
    return running.Items();
}

std::uint64_t Renderer::AllChanges() {
    return changes;
}

// Reading folds the single stored material into the list, in place of what the list held, and
// clears it, so this happens once.
const MaterialList& Renderer::SharedMaterials() const {
    if (mStoredMaterial)
        mMaterials = {std::exchange(mStoredMaterial, nullptr)};
    return mMaterials;
}

void Renderer::SetMaterials(MaterialList materials) {
    // Otherwise the next read would replace the new list with the stored material.
    mStoredMaterial = nullptr;
    mMaterials = std::move(materials);
    ++changes;
}

const MaterialList& Renderer::Materials() {
    // An empty list gets one null entry, which `MakeOwn` turns into a new material, so
    // `FirstMaterial` has one to return.
    if (SharedMaterials().empty())
        mMaterials.emplace_back();
    for (auto& material : mMaterials)
        MakeOwn(material);
    return mMaterials;
}

const std::shared_ptr<Material>& Renderer::FirstMaterial() {
    return Materials().front();
}

// The counter grows only when the pointer is replaced, so repeated calls to `Materials` cost no
// change.
void Renderer::MakeOwn(std::shared_ptr<Material>& material) {
    if (material && material->mOwner == GetLife())
        return;
    material = material ? material->Copy() : std::make_shared<Material>();
    material->mOwner = GetLife();
    ++changes;
}

const Material& Renderer::MaterialFor(int subMesh) const {
    static const Material plain;
    const MaterialList& materials = SharedMaterials();
    if (materials.empty())
        return plain;
    // With two materials, sub-mesh 5 takes index 1. A null entry falls back to the plain one.
    const auto& material = materials[std::min<std::size_t>(subMesh, materials.size() - 1)];
    return material ? *material : plain;
}

void Renderer::Describe(Fields& fields) {
    // Whoever describes a renderer may go on to set its materials.
    ++changes;
    fields.Add("material", mStoredMaterial);
    fields.Add("materials", mMaterials);
    fields.Add("sortingOrder", sortingOrder);
}

void Renderer::AddTo(Fingerprint& fingerprint) const {
    fingerprint.Add(sortingOrder, drawnByBatch);
}

void Renderer::AddPlacementTo(Fingerprint& fingerprint) const {
    fingerprint.Add(Owner().PoseStamp());
}

void Renderer::Created() {
    // A copy of an object must not follow the changes to the original's own materials.
    for (auto& material : mMaterials)
        if (material && material->mOwner.IsAlive())
            MakeOwn(material);
}

void Renderer::Enabled() {
    running.Add(this);
    ++changes;
}

void Renderer::Disabled() {
    running.Remove(this);
    ++changes;
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    mMesh = std::move(mesh);
    ++changes;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = Owner().IsCollapsed() ? nullptr : PosedMesh();
    return mesh ? mesh->LocalBounds().Transformed(Owner().WorldMatrix()) : Bounds{};
}

void MeshRenderer::Describe(Fields& fields) {
    fields.Add("mesh", mMesh);
    Renderer::Describe(fields);
}

void MeshRenderer::AddTo(Fingerprint& fingerprint) const {
    Renderer::AddTo(fingerprint);
    // Only which mesh it is counts here; edits inside it show through its revision in
    // `AddPlacementTo`.
    fingerprint.Add(mMesh.get());
}

void MeshRenderer::AddPlacementTo(Fingerprint& fingerprint) const {
    Renderer::AddPlacementTo(fingerprint);
    fingerprint.Add(mMesh ? mMesh->Revision() : 0);
}

const Mesh* SkinnedMeshRenderer::PosedMesh() const {
    const Mesh* mesh = SharedMesh().get();
    // A collapsed object must leave here, before `BoneMatrices` inverts its world matrix.
    if (!mesh || mesh->Data().skin.empty() || Owner().IsCollapsed())
        return mesh;

    Fingerprint pose;
    pose.Add(mesh->Revision(), Owner().PoseStamp());
    AddPoseTo(pose);
    // Stores the new fingerprint and compares the old one in a single step; if they match, the
    // last pose still holds.
    if (std::exchange(mPoseFingerprint, pose.Value()) == pose.Value())
        return &mPosed;

    // Each pose starts from the rest vertices, not from the last pose, or movements would add up.
    // The full data is copied only when the mesh itself has changed. A skinned mesh needs a normal
    // and skin weights for every position, while tangents may be missing.
    const MeshData& rest = mesh->Data();
    if (std::exchange(mRestRevision, mesh->Revision()) != mesh->Revision())
        mPosed.SetData(rest);
    const std::vector<Mat4> bones = BoneMatrices(rest);
    std::vector<Vec3> positions = rest.positions;
    std::vector<PackedDirection> normals = rest.normals, tangents = rest.tangents;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Mat4 matrix = Blend(rest.skin[i], bones);
        positions[i] = TransformPoint(matrix, positions[i]);
        normals[i] = Turn(matrix, normals[i]);
        if (!tangents.empty())
            tangents[i] = Turn(matrix, tangents[i]);
    }
    mPosed.SetVertices(std::move(positions), std::move(normals), std::move(tangents));
    return &mPosed;
}

// Read from right to left: the bind pose takes a rest vertex into the bone's space, the bone takes
// it into the world, and `toLocal` back into the object's space. With three bind poses and two
// bones, the third matrix stays identity.
std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices(const MeshData& rest) const {
    const Mat4 toLocal = glm::inverse(glm::dmat4(Owner().WorldMatrix()));
    std::vector<Mat4> matrices(rest.bindPoses.size(), Mat4(1));
    for (std::size_t i = 0; i < std::min(matrices.size(), bones.size()); ++i)
        if (bones[i])
            matrices[i] = toLocal * bones[i]->WorldMatrix() * rest.bindPoses[i];
    return matrices;
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields.Add("bones", bones);
}

void SkinnedMeshRenderer::AddPlacementTo(Fingerprint& fingerprint) const {
    MeshRenderer::AddPlacementTo(fingerprint);
    // A bone can move while the object stands still, so the bones' stamps are needed too.
    AddPoseTo(fingerprint);
}

void SkinnedMeshRenderer::AddPoseTo(Fingerprint& fingerprint) const {
    for (const SceneObject* bone : bones)
        fingerprint.Add(bone ? bone->PoseStamp() : 0);
}

} // namespace soma
