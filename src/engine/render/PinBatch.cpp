#include "engine/render/PinBatch.h"

#include <numbers>

#include "engine/render/Fingerprint.h"

namespace soma {
namespace {

/// The ring reaches beyond the ball by this share of its radius.
constexpr float RingReach = 1.28f;
/// A pin's ball is flattened towards the eye to this share of its radius.
constexpr float PinDepth = 0.03f / 0.052f;
/// The rings of a pin's ball, from its middle outwards, by the angle between the eye and the ball's surface there if
/// it were round. Its normals are smoothed between them, so that two are enough for a ball that shows no corners,
/// and cost a thousand pins no more than flat discs did.
constexpr std::array PinRings{0.8f, std::numbers::pi_v<float> / 2};
/// A collar without a height of its own lies above the surface by this share of its ball's radius, so that the surface
/// does not cut through it.
constexpr float CollarLift = 0.14f;
/// A collar's edge shows only where the eye meets its surface at a slant, by this cosine at least.
constexpr float GrazingCosine = 0.6f;
/// A ball's disc stands this share of its radius before its middle: enough to clear its surface where that is flat, and
/// little enough that the near side of its collar comes before its lower half, as it does before a ball.
constexpr float BallLift = 0.3f;
/// The rings of a ball's disc, from its middle outwards, by the angle between the eye and the ball's surface there.
constexpr std::array BallRings{0.95f, std::numbers::pi_v<float> / 2};
/// Corners of a disc, for each pixel of its radius, within these bounds.
constexpr int FewestCorners = 8;
constexpr int MostCorners = 32;

glm::u8vec4 Bytes(Color color) {
    return glm::u8vec4(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f + 0.5f);
}

bool IsShown(const PinBatch::Ball& ball) {
    return ball.renderer && ball.renderer->IsRunning() && !ball.renderer->Owner().IsCollapsed();
}

class PinMesh {
public:
    explicit PinMesh(const View& view) : mView(view), mPlanes(view.Planes()) {}

    void Add(const PinBatch::Pin& pin) {
        const Vec3 toEye = ToEye(pin.tip);
        const float reach = pin.radius * RingReach;
        if (IsBeyond(pin.foot, pin.up, 0) || !IsInView(pin.tip, reach + glm::distance(pin.foot, pin.tip)))
            return;
        const auto [side, across] = AcrossThe(toEye);
        const int corners = CornersFor(pin.tip, pin.radius);

        AddStem(pin, toEye);
        if (pin.radius <= 0)
            return;
        AddRing(pin.tip, side, across, pin.radius, reach, corners);
        AddPinBall(pin.tip, side, across, toEye, pin.radius, corners, pin.color);
    }

    void Add(const PinBatch::Ball& ball) {
        const SceneObject& object = ball.renderer->Owner();
        const float scale = object.WorldScale().x;
        const float radius = ball.radius * scale, collar = ball.collarRadius * scale;
        const Vec3 center = object.Position(), up = object.Up();
        // A ball on the far side but near the rim of its surface still shows its top over it.
        if (radius <= 0 || IsBeyond(center, up, radius) || !IsInView(center, std::max(radius, collar)))
            return;
        const int corners = CornersFor(center, std::max(radius, collar));
        // The ball shows above its collar, or else above its surface.
        const float cut = collar > 0 ? (ball.collarHeight > 0 ? ball.collarHeight * scale : radius * CollarLift) : 0;
        const float cutRadius = std::sqrt(std::max(radius * radius - cut * cut, 0.f));
        // Only the part of the collar outside the ball shows: within, it would cut through the ball's disc.
        if (collar > radius) {
            const auto [side, across] = AcrossThe(up);
            AddRing(center + up * cut, side, across, cutRadius, collar, corners);
            if (std::abs(glm::dot(ToEye(center), up)) < GrazingCosine)
                AddBand(center, up * cut, side, across, collar, corners);
        }
        AddBall(center, up, ToEye(center), radius, cut, corners, ball.renderer->MaterialFor(0).baseColor);
    }

    MeshData Take() {
        const auto pinIndices = static_cast<std::uint32_t>(mMesh.indices.size());
        mMesh.indices.insert(mMesh.indices.end(), mLitIndices.begin(), mLitIndices.end());
        mMesh.subMeshes = {{.levels = {{0, pinIndices, 0}}},
                           {.levels = {{pinIndices, static_cast<std::uint32_t>(mLitIndices.size()), 0}}}};
        return std::move(mMesh);
    }

private:
    Vec3 ToEye(Vec3 point) const {
        return mView.IsOrthographic() ? -mView.forward : Normalized(mView.position - point);
    }

    /// Whether the eye lies more than `margin` beneath the plane through `foot` across `up`.
    bool IsBeyond(Vec3 foot, Vec3 up, float margin) const {
        const Vec3 footToEye = mView.IsOrthographic() ? -mView.forward : mView.position - foot;
        return glm::dot(up, footToEye) < (mView.IsOrthographic() ? 0 : -margin);
    }

    /// Two directions across `normal`, and across each other.
    static std::pair<Vec3, Vec3> AcrossThe(Vec3 normal) {
        const Vec3 side = Normalized(glm::cross(normal, std::abs(normal.y) < 0.99f ? axis::Up : axis::Right));
        return {side, glm::cross(side, normal)};
    }

    int CornersFor(Vec3 center, float radius) const {
        const float pixels = radius * mView.PixelsPerUnit(mView.DepthOf(center));
        return std::clamp(static_cast<int>(pixels), FewestCorners, MostCorners);
    }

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
        JoinPairs(first, corners);
    }

    /// Joins the pairs of vertices from `first` on into a closed band.
    void JoinPairs(std::uint32_t first, int corners) {
        for (int corner = 0; corner < corners; ++corner) {
            const std::uint32_t a = first + 2 * corner, b = first + 2 * ((corner + 1) % corners);
            mMesh.indices.insert(mMesh.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    }

    /// The white edge of a collar, which shows where the eye grazes its surface, from there up to `top`. The collar
    /// goes on into the surface, but that part is hidden, and would only widen an outline.
    void AddBand(Vec3 center, Vec3 top, Vec3 side, Vec3 across, float radius, int corners) {
        const std::uint32_t first = static_cast<std::uint32_t>(mMesh.positions.size());
        for (int corner = 0; corner < corners; ++corner) {
            const Vec3 out = Around(side, across, corner, corners);
            AddVertex(center + out * radius, out, colors::White);
            AddVertex(center + top + out * radius, out, colors::White);
        }
        JoinPairs(first, corners);
    }

    /// The half of a flattened ball that faces the eye, lit as a ball: its normals turn from the eye at its middle to
    /// across the view at its rim, faster than a round ball's as it is flatter.
    void AddPinBall(Vec3 center, Vec3 side, Vec3 across, Vec3 toEye, float radius, int corners, Color color) {
        const std::uint32_t hub = AddVertex(center + toEye * radius * PinDepth, toEye, color);
        for (const float angle : PinRings) {
            const float reach = std::sin(angle), depth = std::cos(angle);
            // The same for the whole ring, as its corners only turn about the eye.
            const float length = std::hypot(reach * PinDepth, depth);
            const Vec3 middle = center + toEye * (radius * PinDepth * depth), towards = toEye * (depth / length);
            for (int corner = 0; corner < corners; ++corner) {
                const Vec3 out = Around(side, across, corner, corners);
                AddVertex(middle + out * (radius * reach), out * (reach * PinDepth / length) + towards, color);
            }
        }
        AddFan(hub, PinRings.size(), corners);
    }

    /// The part of the ball above the plane at `cut` over its middle, where it comes out of its collar or its surface,
    /// as the eye sees it: a disc across the ball whose normals turn from the eye at its middle to across the view at
    /// its rim, as those of the ball do. Its rim follows the ball's outline where that stands above the plane, and the
    /// circle where the plane cuts the ball elsewhere, as that hides the rest.
    void AddBall(Vec3 center, Vec3 up, Vec3 toEye, float radius, float cut, int corners, Color color) {
        const Vec3 level = glm::cross(toEye, up);
        // Seen from straight above, any way across will do.
        const Vec3 side = glm::length(level) < 1e-3f ? AcrossThe(toEye).first : glm::normalize(level);
        const Vec3 upwards = glm::cross(side, toEye);
        const Vec3 alongSurface = Normalized(upwards - up * glm::dot(upwards, up));
        const float cutRadius = std::sqrt(std::max(radius * radius - cut * cut, 0.f));
        const Vec3 front = center + toEye * radius * BallLift;
        const std::uint32_t hub = AddVertex(front, toEye, color);
        for (const float angle : BallRings)
            for (int corner = 0; corner < corners; ++corner) {
                const Vec3 out = Around(side, upwards, corner, corners);
                const Vec3 rim = radius * glm::dot(out, up) >= cut
                                     ? out * radius
                                     : up * cut + Around(side, alongSurface, corner, corners) * cutRadius;
                AddVertex(front + rim * std::sin(angle), out * std::sin(angle) + toEye * std::cos(angle), color);
            }
        AddFan(hub, BallRings.size(), corners);
    }

    /// Joins a lit hub and the rings of corners that follow it, from the hub outwards, with their fronts to the eye.
    void AddFan(std::uint32_t hub, std::size_t rings, int corners) {
        const auto at = [&](std::size_t ring, int corner) {
            return hub + 1 + static_cast<std::uint32_t>(ring * corners + corner % corners);
        };
        for (int corner = 0; corner < corners; ++corner) {
            mLitIndices.insert(mLitIndices.end(), {hub, at(0, corner + 1), at(0, corner)});
            for (std::size_t ring = 1; ring < rings; ++ring)
                mLitIndices.insert(mLitIndices.end(),
                                   {at(ring - 1, corner), at(ring - 1, corner + 1), at(ring, corner + 1),
                                    at(ring - 1, corner), at(ring, corner + 1), at(ring, corner)});
        }
    }

    const View& mView;
    std::array<Vec4, 6> mPlanes;
    MeshData mMesh;
    std::vector<std::uint32_t> mLitIndices;
};

} // namespace

PinBatch::PinBatch() {
    auto lit = std::make_shared<Material>();
    // As the templates of pins and markers have it.
    lit->gloss = 0.7f;
    // Opaque, so that they lie in front of what is behind them and behind what is in front, whatever is clear.
    auto flat = std::make_shared<Material>(Shader::Unlit);
    flat->doubleSided = true;
    SetMaterials({std::move(flat), std::move(lit)});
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
    for (const Ball& ball : balls)
        if (IsShown(ball)) {
            const SceneObject& object = ball.renderer->Owner();
            const Vec3 reach(std::max(ball.radius, ball.collarRadius) * object.WorldScale().x);
            bounds.Include(Bounds{object.Position() - reach, object.Position() + reach});
        }
    return bounds;
}

void PinBatch::AddTo(Fingerprint& fingerprint) const {
    Renderer::AddTo(fingerprint);
    for (const Pin& pin : pins)
        fingerprint.Add(pin.foot, pin.tip, pin.up, pin.radius, pin.stemRadius, pin.color);
    for (const Ball& ball : balls)
        if (IsShown(ball))
            fingerprint.Add(ball.renderer->Owner().PoseStamp(), ball.renderer->MaterialFor(0).baseColor, ball.radius,
                            ball.collarRadius, ball.collarHeight);
}

const Mesh& PinBatch::MeshFor(const View& view) const {
    Fingerprint shape;
    AddTo(shape);
    shape.Add(view.worldToClip, view.size);
    if (std::exchange(mMeshFingerprint, shape.Value()) != shape.Value()) {
        PinMesh mesh(view);
        for (const Pin& pin : pins)
            mesh.Add(pin);
        for (const Ball& ball : balls)
            if (IsShown(ball))
                mesh.Add(ball);
        mMesh.SetData(mesh.Take());
    }
    return mMesh;
}

MeshData PinBatch::OutlineOf(const Renderer& drawn, const View& view) const {
    const auto ball = std::ranges::find(balls, &drawn, [](const Ball& each) { return each.renderer.Get(); });
    if (ball == balls.end() || !IsShown(*ball))
        return {};
    PinMesh mesh(view);
    mesh.Add(*ball);
    return mesh.Take();
}

} // namespace soma
