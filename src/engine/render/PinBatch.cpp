#include "engine/render/PinBatch.h"

#include <numbers>

#include "engine/render/Fingerprint.h"

namespace soma {
namespace {

/// The ring reaches beyond the disc by this share of its radius, and the disc stands before the ring by another.
constexpr float RingReach = 1.28f;
constexpr float DiscLift = 0.2f;
/// Corners of a disc, for each pixel of its radius, within these bounds.
constexpr int FewestCorners = 8;
constexpr int MostCorners = 32;

glm::u8vec4 Bytes(Color color) {
    return glm::u8vec4(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f + 0.5f);
}

class PinMesh {
public:
    explicit PinMesh(const View& view) : mView(view), mPlanes(view.Planes()) {}

    void Add(const PinBatch::Pin& pin) {
        const Vec3 toEye = mView.IsOrthographic() ? -mView.forward : Normalized(mView.position - pin.tip);
        const Vec3 footToEye = mView.IsOrthographic() ? -mView.forward : mView.position - pin.foot;
        const float reach = pin.radius * RingReach;
        if (glm::dot(pin.up, footToEye) < 0 || !IsInView(pin.tip, reach + glm::distance(pin.foot, pin.tip)))
            return;
        const Vec3 side = Normalized(glm::cross(toEye, std::abs(toEye.y) < 0.99f ? axis::Up : axis::Right));
        const Vec3 across = glm::cross(side, toEye);
        const float pixels = pin.radius * mView.PixelsPerUnit(mView.DepthOf(pin.tip));
        const int corners = std::clamp(static_cast<int>(pixels), FewestCorners, MostCorners);

        AddStem(pin, toEye);
        if (pin.radius <= 0)
            return;
        AddRing(pin.tip, side, across, pin.radius, reach, corners);
        AddDisc(pin.tip + toEye * pin.radius * DiscLift, side, across, pin.radius, corners, pin.color);
    }

    MeshData Take() { return std::move(mMesh); }

private:
    bool IsInView(Vec3 point, float radius) const {
        const Vec4 center(point, 1);
        return std::ranges::all_of(
            mPlanes, [&](Vec4 plane) { return glm::dot(plane, center) + radius * glm::length(Vec3(plane)) >= 0; });
    }

    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Color color) {
        mMesh.positions.push_back(position);
        mMesh.normals.emplace_back(normal);
        mMesh.uvs.emplace_back(0.5f, 0.5f);
        mMesh.colors.push_back(Bytes(color));
        return static_cast<std::uint32_t>(mMesh.positions.size() - 1);
    }

    static Vec3 Around(Vec3 side, Vec3 across, int corner, int corners) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(corner) / static_cast<float>(corners);
        return side * std::cos(angle) + across * std::sin(angle);
    }

    void AddStem(const PinBatch::Pin& pin, Vec3 toEye) {
        const Vec3 along = pin.tip - pin.foot;
        const Vec3 side = Normalized(glm::cross(toEye, along)) * pin.stemRadius;
        const Color white = colors::White;
        const std::uint32_t first = AddVertex(pin.foot - side, toEye, white);
        AddVertex(pin.foot + side, toEye, white);
        AddVertex(pin.tip - side, toEye, white);
        AddVertex(pin.tip + side, toEye, white);
        mMesh.indices.insert(mMesh.indices.end(), {first, first + 2, first + 3, first, first + 3, first + 1});
    }

    void AddRing(Vec3 center, Vec3 side, Vec3 across, float inner, float outer, int corners) {
        const Vec3 normal = glm::cross(across, side);
        const std::uint32_t first = static_cast<std::uint32_t>(mMesh.positions.size());
        for (int corner = 0; corner < corners; ++corner) {
            const Vec3 out = Around(side, across, corner, corners);
            AddVertex(center + out * inner, normal, colors::White);
            AddVertex(center + out * outer, normal, colors::White);
        }
        for (int corner = 0; corner < corners; ++corner) {
            const std::uint32_t a = first + 2 * corner, b = first + 2 * ((corner + 1) % corners);
            mMesh.indices.insert(mMesh.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    }

    /// Lighter in the middle, as a dome lit from the front.
    void AddDisc(Vec3 center, Vec3 side, Vec3 across, float radius, int corners, Color color) {
        const Vec3 normal = glm::cross(across, side);
        const Color middle = Lerp(color, colors::White, 0.3f);
        const std::uint32_t hub = AddVertex(center, normal, middle);
        for (int corner = 0; corner < corners; ++corner)
            AddVertex(center + Around(side, across, corner, corners) * radius, normal, color);
        for (int corner = 0; corner < corners; ++corner)
            mMesh.indices.insert(mMesh.indices.end(),
                                 {hub, hub + 1 + corner, hub + 1 + static_cast<std::uint32_t>((corner + 1) % corners)});
    }

    const View& mView;
    std::array<Vec4, 6> mPlanes;
    MeshData mMesh;
};

} // namespace

PinBatch::PinBatch() {
    SetMaterial(std::make_shared<Material>(Shader::Sprite));
}

Bounds PinBatch::WorldBounds() const {
    Bounds bounds;
    if (Owner().IsCollapsed())
        return bounds;
    for (const Pin& pin : pins) {
        const Vec3 reach(pin.radius * RingReach);
        bounds.Include(Bounds{pin.tip - reach, pin.tip + reach});
        bounds.Include(pin.foot);
    }
    return bounds;
}

void PinBatch::AddTo(Fingerprint& fingerprint) const {
    Renderer::AddTo(fingerprint);
    for (const Pin& pin : pins)
        fingerprint.Add(pin.foot, pin.tip, pin.up, pin.radius, pin.stemRadius, pin.color);
}

const Mesh& PinBatch::MeshFor(const View& view) const {
    Fingerprint shape;
    AddTo(shape);
    shape.Add(view.worldToClip, view.size);
    if (std::exchange(mMeshFingerprint, shape.Value()) != shape.Value()) {
        PinMesh mesh(view);
        for (const Pin& pin : pins)
            mesh.Add(pin);
        mMesh.SetData(mesh.Take());
    }
    return mMesh;
}

} // namespace soma
