#include "apps/samples/eye/Clips.h"

#include "apps/samples/modelling/Curves.h"
#include "apps/samples/modelling/Editing.h"

namespace soma::samples::eye {
namespace {

constexpr float KeysPerSecond = 12;
constexpr float PupilRadius = 1.85f, IrisRadius = 6.1f;

/// A muscle joins the globe to the orbit. It turns with the globe at one value of its texture's v, and not at all at
/// the other.
struct Tether {
    std::string_view part;
    float turning, fixed;
};

constexpr Tether Tethers[] = {
    {"SuperiorRectus", 0.1f, 0.75f}, {"InferiorRectus", 0.1f, 0.75f}, {"MedialRectus", 0.1f, 0.75f},
    {"LateralRectus", 0.1f, 0.75f},  {"SuperiorOblique", 0, 0.1f},    {"InferiorOblique", 0.25f, 0.95f},
};
/// The nerve and the vessels in and around it, which must bend alike.
constexpr std::string_view Stalk[] = {"OpticNerve", "RetinalArteries", "RetinalVeins", "PosteriorCiliaryArteries"};

bool IsInOrbit(std::string_view part) {
    return std::ranges::count(Stalk, part) > 0 || part == "Trochlea" || part == "CommonTendinousRing" ||
           std::ranges::find(Tethers, part, &Tether::part) != std::end(Tethers);
}

/// Eases from each of the poses to the next, at even steps of time.
AnimationTrack Through(std::string path, TrackKind kind, const std::vector<Vec3>& poses, float seconds) {
    AnimationTrack track{std::move(path), kind};
    const int keys = static_cast<int>(seconds * KeysPerSecond), last = static_cast<int>(poses.size()) - 1;
    for (int key = 0; key <= keys; ++key) {
        const float along = static_cast<float>(key * last) / keys;
        const int from = std::min(static_cast<int>(along), last - 1);
        const Vec3 value = glm::mix(poses[from], poses[from + 1], Ramp(along - from, 0, 1));
        track.times.push_back(seconds * key / keys);
        track.values.insert(track.values.end(), {value.x, value.y, value.z});
    }
    return track;
}

AnimationClip& AddClip(Model& model, std::string name, bool loop) {
    AnimationClip& clip = model.clips.emplace_back();
    clip.clipName = std::move(name);
    clip.loop = loop;
    return clip;
}

/// The centre of the globe in a part's space.
Vec3 CentreFrom(const Model& model, int part, const ModelFit& fit) {
    return fit({}) - Vec3(model.WorldMatrices()[part][3]);
}

/// Makes the node "Globe", the first, the parent of all that turns as one.
void GatherGlobe(Model& model, const ModelFit& fit) {
    for (ModelNode& node : model.nodes)
        if (!IsInOrbit(node.name)) {
            node.parent = 0;
            node.pose.position -= fit({});
        }
    model.nodes.insert(model.nodes.begin(), {.name = "Globe", .pose = {fit({})}});
}

void AddGazeClip(Model& model, const ModelFit& fit) {
    std::vector<int> turning{NodeNamed(model, "Globe")};
    for (const Tether& tether : Tethers) {
        const int part = NodeNamed(model, tether.part);
        const auto share = [&](Vec3, Vec2 uv) { return Ramp(uv.y, tether.fixed, tether.turning); };
        turning.push_back(AddBendingBone(model, part, CentreFrom(model, part, fit), share));
    }
    for (const std::string_view name : Stalk) {
        const int part = NodeNamed(model, name);
        const Vec3 centre = CentreFrom(model, part, fit);
        const auto share = [&](Vec3 place, Vec2) { return Ramp((place - centre).z / fit.scale, 31, 12); };
        turning.push_back(AddBendingBone(model, part, centre, share));
    }

    // Outwards, inwards, up and down.
    const std::vector<Vec3> looks{{}, {0, 22, 0}, {0, -22, 0}, {}, {18, 0, 0}, {-18, 0, 0}, {}};
    AnimationClip& clip = AddClip(model, "Gaze", true);
    for (const int node : turning)
        clip.tracks.push_back(Through(model.PathOf(node), TrackKind::Euler, looks, 6));
}

void AddExplodeClip(Model& model, const ModelFit& fit) {
    const std::pair<std::string_view, Vec3> ways[] = {
        {"Cornea", {0, 0, -22}},
        {"ScleralVenousSinus", {0, 0, -20}},
        {"Iris", {0, 0, -17}},
        {"Lens", {0, 0, -13}},
        {"Zonules", {0, 0, -13}},
        {"CiliaryBody", {0, 0, -8}},
        {"SuperiorRectus", {0, 7, 0}},
        {"InferiorRectus", {0, -5, 0}},
        {"MedialRectus", {8, 0, 0}},
        {"LateralRectus", {-8, -3, 0}},
        {"SuperiorOblique", {6, 4, 0}},
        {"Trochlea", {6, 4, 0}},
        {"InferiorOblique", {0, -7, 0}},
        {"OpticNerve", {2, 0, 6}},
        {"CommonTendinousRing", {3, 0, 10}},
    };
    AnimationClip& clip = AddClip(model, "Explode", false);
    for (const auto& [name, way] : ways) {
        const int part = NodeNamed(model, name);
        const Vec3 rest = model.nodes[part].pose.position;
        clip.tracks.push_back(Through(model.PathOf(part), TrackKind::Position, {rest, rest + way * fit.scale}, 4));
    }
}

/// Every track starts from the pose at rest.
void HoldOthersAtRest(std::vector<AnimationClip>& clips) {
    const std::vector<AnimationClip> own = clips;
    for (const AnimationClip& other : own)
        for (AnimationClip& clip : clips)
            if (clip.clipName != other.clipName)
                for (const AnimationTrack& track : other.tracks)
                    clip.tracks.push_back({track.path, track.kind, {0}, {&track.values[0], &track.values[3]}});
}

} // namespace

void AddPupilClip(Model& model, const ModelFit& fit) {
    const int iris = NodeNamed(model, "Iris");
    const Vec3 centre = CentreFrom(model, iris, fit);
    // The margin moves all the way and the root not at all, with the tissue between them evenly spread.
    const auto share = [&](Vec3 place, Vec2) {
        const float radius = glm::length(Vec2(place - centre)) / fit.scale;
        return PupilRadius / radius * (IrisRadius - radius) / (IrisRadius - PupilRadius);
    };
    const int margin = AddBendingBone(model, iris, centre, share);
    const std::vector<Vec3> widths{Vec3(1), {0.5f, 0.5f, 1}, {2, 2, 1}, {2, 2, 1}, Vec3(1)};
    AddClip(model, "Pupil", true).tracks.push_back(Through(model.PathOf(margin), TrackKind::Scale, widths, 4));
}

void AddAllClips(Model& model, const ModelFit& fit) {
    GatherGlobe(model, fit);
    AddPupilClip(model, fit);
    AddGazeClip(model, fit);
    AddExplodeClip(model, fit);
    HoldOthersAtRest(model.clips);
}

} // namespace soma::samples::eye
