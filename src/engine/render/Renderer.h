#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/View.h"
#include "engine/scene/SceneObject.h"

namespace soma {

using MaterialList = std::vector<std::shared_ptr<Material>>;

/// Draws its object. Each sub-mesh takes the material of its own index, or else the last; without any it is plain
/// white.
class Renderer : public Component {
public:
    /// The running renderers.
    static const std::vector<Renderer*>& All();
    /// Grows whenever a renderer joins `All` or leaves it, or its list of materials changes.
    static std::uint64_t AllChanges();

    /// This renderer's own copies, made at the first call: changing them changes no other object.
    const MaterialList& Materials();
    /// The first of `Materials`.
    const std::shared_ptr<Material>& FirstMaterial();
    /// The materials as they were set. Others may be using them.
    const MaterialList& SharedMaterials() const;
    /// Nothing is copied. Own copies that are put back are its own again.
    void SetMaterials(MaterialList materials);
    void SetMaterial(std::shared_ptr<Material> material) { SetMaterials({std::move(material)}); }

    /// As things stand now. Empty when there is nothing to draw, as for a collapsed object.
    virtual Bounds WorldBounds() const = 0;

    /// Of two blended things the one with the greater order is drawn later, whatever their distances.
    int sortingOrder = 0;
    /// Left out of the pictures, as something else draws it for many renderers at once, such as a `PinBatch`. Its
    /// bounds, and so its place for a search or a test, stay as they are.
    bool drawnByBatch = false;
    /// The batch that draws it, if any is known: its outline is then that of what the batch draws for it.
    Handle<Renderer> batch;

    void Describe(Fields& fields) override;

    // For drawing.

    /// What an idle frame asks of every renderer: the fields that features may set without a word, but not the
    /// materials, which are asked apart. `PlacementChanges` of objects and `Changes` of meshes tell when
    /// `AddPlacementTo` is worth asking again.
    virtual void AddTo(Fingerprint& fingerprint) const;
    virtual void AddPlacementTo(Fingerprint& fingerprint) const;
    /// Asked only when the bounds are not empty.
    virtual const Mesh& MeshFor(const View& view) const = 0;
    virtual Mat4 MeshToWorld() const { return Owner().WorldMatrix(); }
    /// As a batch: what it draws for a renderer that it stands in for, placed as its own mesh is, to outline it with.
    /// Empty when it draws nothing for that one.
    virtual MeshData OutlineOf(const Renderer& /*drawn*/, const View& /*view*/) const { return {}; }
    const Material& MaterialFor(int subMesh) const;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void MakeOwn(std::shared_ptr<Material>& material);

    mutable MaterialList mMaterials;
    /// A template's short way to give one material. It becomes the list when that is first read.
    mutable std::shared_ptr<Material> mStoredMaterial;
};

class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mMesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);
    /// The mesh as it is drawn now, in the object's space; null if there is none.
    virtual const Mesh* PosedMesh() const { return mMesh.get(); }

    Bounds WorldBounds() const override;

    void Describe(Fields& fields) override;
    void AddTo(Fingerprint& fingerprint) const override;
    void AddPlacementTo(Fingerprint& fingerprint) const override;
    const Mesh& MeshFor(const View&) const override { return *PosedMesh(); }

private:
    std::shared_ptr<Mesh> mMesh;
};

/// A mesh that follows its bones. It is posed on the processor, so that bounds and ray casts agree with the picture.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// One for each bind pose of the mesh. A missing bone leaves its vertices at rest.
    std::vector<Handle<SceneObject>> bones;

    const Mesh* PosedMesh() const override;

    void Describe(Fields& fields) override;
    void AddPlacementTo(Fingerprint& fingerprint) const override;

private:
    void AddPoseTo(Fingerprint& fingerprint) const;
    std::vector<Mat4> BoneMatrices(const MeshData& rest) const;

    mutable Mesh mPosed;
    mutable std::uint64_t mRestRevision = 0;
    mutable std::uint64_t mPoseFingerprint = 0;
};

} // namespace soma
