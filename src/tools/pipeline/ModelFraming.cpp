/*
 * Brings a model to a standard size and place, moves part origins to their middles, and works out
 * how far back a camera must stand. `FitToView` and `FillingDistance` measure the world-space
 * points that `ForEachPoint` yields, so vertices without a triangle do not count. `CentrePivots`
 * works within each node's own mesh, leaving alone the nodes that `NodesWithFixedOrigins` returns.
 */
#include "tools/pipeline/ModelFraming.h"

#include <set>

#include <glm/gtx/component_wise.hpp>

namespace soma {
namespace {

constexpr float LongestSide = 3;
constexpr float FieldOfView = 60;
/// The bars at the top and bottom of the screen leave less of its height than of its width.
const Vec2 FilledShare{0.94f, 0.84f};

/// Every vertex that a triangle uses, where it is drawn before any clip plays.
template <class F>
void ForEachPoint(const Model& model, F visit) {
    const std::vector<Mat4> world = model.WorldMatrices();
    std::map<int, std::vector<bool>> drawnOf;
    for (std::size_t index = 0; index < model.nodes.size(); ++index) {
        const ModelNode& node = model.nodes[index];
        if (!node.mesh)
            continue;
        const MeshData& mesh = model.meshes[*node.mesh];
        const auto [known, isNew] = drawnOf.try_emplace(*node.mesh);
        if (isNew)
            known->second = DrawnVertices(mesh);
        for (std::size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
            if (!known->second[vertex])
                continue;
            // A skinned vertex sums its weighted bone matrices, starting from zero; the node's own
            // matrix plays no part.
            Mat4 matrix = mesh.skin.empty() ? world[index] : Mat4(0);
            for (int i = 0; i < 4 && !mesh.skin.empty(); ++i) {
                const auto& [bones, weights] = mesh.skin[vertex];
                matrix += world[node.bones[bones[i]]] * mesh.bindPoses[bones[i]] * weights[i];
            }
            visit(TransformPoint(matrix, mesh.positions[vertex]));
        }
    }
}

void Scale(MeshData& mesh, float scale) {
    for (Vec3& position : mesh.positions)
        position *= scale;
    // Only the translation column is scaled. Vertices and bone positions grow by the same factor,
    // so the offset between them must too, while rotation stays.
    for (Mat4& bindPose : mesh.bindPoses)
        bindPose[3] *= Vec4(Vec3(scale), 1);
    for (SubMesh& subMesh : mesh.subMeshes)
        for (MeshLevel& level : subMesh.levels)
            level.error *= scale;
}

void Fit(AnimationTrack& track, const ModelFit& fit) {
    // Values lie flat as x, y, z, so `i % 3` picks the axis. A path with a slash is relative to a
    // parent, so it is scaled but not shifted.
    const Vec3 origin = track.path.contains('/') ? Vec3() : fit.centre;
    for (std::size_t i = 0; i < track.values.size(); ++i)
        track.values[i] = (track.values[i] - origin[i % 3]) * fit.scale;
}

std::set<int> NodesWithFixedOrigins(const Model& model) {
    std::set<std::string> animated;
    for (const AnimationClip& clip : model.clips)
        for (const AnimationTrack& track : clip.tracks)
            animated.insert(track.path);

    std::set<int> fixed;
    std::map<int, int> firstUserOfMesh;
    for (int index = 0; const ModelNode& node : model.nodes) {
        fixed.insert(node.bones.begin(), node.bones.end());
        if (node.parent)
            fixed.insert(*node.parent);
        if (!node.bones.empty() || animated.contains(model.PathOf(index)))
            fixed.insert(index);
        // If nodes 2 and 5 use one mesh, the emplace fails at 5 and both are fixed: shifting the
        // vertices for one would move the other.
        if (node.mesh && !firstUserOfMesh.emplace(*node.mesh, index).second)
            fixed.insert({index, firstUserOfMesh[*node.mesh]});
        ++index;
    }
    return fixed;
}

} // namespace

Result<ModelFit> FitToView(Model& model) {
    Bounds bounds;
    ForEachPoint(model, [&](Vec3 point) { bounds.Include(point); });
    const ModelFit fit{bounds.Center(), LongestSide / glm::compMax(bounds.Extent())};
    // A zero extent gives an infinite scale, which is caught here before the model has been
    // changed.
    if (!std::isnormal(fit.scale))
        return Fail("the model has no size");

    for (MeshData& mesh : model.meshes)
        Scale(mesh, fit.scale);
    // With centre x 10 and scale 0.5, a root at 12 goes to 1, while a child's offset of 4 becomes
    // 2.
    for (ModelNode& node : model.nodes)
        node.pose.position = node.parent ? node.pose.position * fit.scale : fit(node.pose.position);
    for (AnimationClip& clip : model.clips)
        for (AnimationTrack& track : clip.tracks)
            if (track.kind == TrackKind::Position)
                Fit(track, fit);
    return fit;
}

void CentrePivots(Model& model) {
    const std::set<int> fixed = NodesWithFixedOrigins(model);
    for (int index = 0; std::cmp_less(index, model.nodes.size()); ++index) {
        ModelNode& node = model.nodes[index];
        if (!node.mesh || fixed.contains(index))
            continue;
        std::vector<Vec3>& positions = model.meshes[*node.mesh].positions;
        const std::vector<bool> drawn = DrawnVertices(model.meshes[*node.mesh]);
        Bounds bounds;
        for (std::size_t vertex = 0; vertex < positions.size(); ++vertex)
            if (drawn[vertex])
                bounds.Include(positions[vertex]);
        for (Vec3& position : positions)
            position -= bounds.Center();
        // Makes up for the shift of the vertices. With the node at x 1, scale 2 and middle 3, the
        // origin goes to 7; a vertex at 4 becomes 1 and is still drawn at 9.
        node.pose.position = TransformPoint(node.pose.Matrix(), bounds.Center());
    }
}

float FillingDistance(const Model& model, const OpeningView& view, float aspect) {
    const Quat toView = glm::inverse(FromEuler({view.pitch, view.yaw, 0}));
    const Vec2 reach = std::tan(glm::radians(FieldOfView / 2)) * Vec2(aspect, 1) * FilledShare;
    float distance = 0;
    ForEachPoint(model, [&](Vec3 point) {
        // The camera looks along +z from `distance` behind the pivot, so a point's depth is
        // `distance + seen.z`. A point 1.5 up at z -0.5 needs 1.5 / 0.485 + 0.5, about 3.59; the
        // neediest point decides.
        const Vec3 seen = toView * (point - view.pivot);
        distance = std::max(distance, glm::compMax(glm::abs(Vec2(seen)) / reach) - seen.z);
    });
    return distance / view.zoom;
}

} // namespace soma
