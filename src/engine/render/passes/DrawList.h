#pragma once

#include <optional>
#include <vector>

#include "engine/render/Drawables.h"
#include "engine/render/Renderer.h"

namespace soma {

class Camera;

/// One sub-mesh at one level of detail, or else something that draws itself.
struct DrawItem {
    const Renderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    int level = 0;
    const Material* material = nullptr;
    Mat4 meshToWorld;
    IWorldDrawable* custom = nullptr;
    int order = 0;
    float depth = 0;
    /// A hash of the material's fields, in the opaque pass once it is sorted.
    std::uint64_t look = 0;

    std::uint32_t TriangleCount() const { return mesh->Data().subMeshes[subMesh].levels[level].indexCount / 3; }
};

/// What lies within a view, by pass and in the order of drawing.
class DrawList {
public:
    /// `tolerance` is the error in pixels that a level of detail must stay under.
    DrawList(const View& view, float tolerance);

    void Add(const Renderer& renderer);
    void Add(IWorldDrawable& drawable);
    void Sort();

    std::vector<DrawItem> opaque;
    std::vector<DrawItem> ghosts;
    std::vector<DrawItem> blended;
    /// Around all of them.
    Bounds bounds;

private:
    bool IsInView(const Bounds& bounds) const;
    /// The same tolerance in the units of a mesh.
    float ToleratedError(const Bounds& bounds, const Mat4& meshToWorld) const;

    const View& mView;
    float mTolerance;
    std::array<Vec4, 6> mPlanes;
};

/// The pixels that a box can cover: all of them when it reaches behind the eye.
Rect ScreenRect(const Bounds& bounds, const View& view);

/// What `FingerprintOfSight` keeps of one camera between frames: the renderers on its layers, their materials and
/// their placement, as they stood at these counts of changes.
struct SightMemory {
    std::optional<std::array<std::uint64_t, 4>> counts;
    std::vector<const Renderer*> seen;
    std::vector<const Material*> materials;
    std::uint64_t placement = 0;
};

/// Stands for all that the camera's picture depends on. Nothing when that picture would be wholly transparent. Each
/// renderer's look is read every time, its placement only after some object, mesh or renderer has changed.
std::optional<std::uint64_t> FingerprintOfSight(const Camera& camera, SightMemory& memory);

} // namespace soma
