/*
 * Samples tracks whose values lie in one flat array, cut into keys as wide as their kind needs.
 * Sample and KeyOf index without checks, so a track must have passed IsValid.
 */
#include "engine/animation/AnimationClip.h"

namespace soma {
namespace {

std::size_t WidthOf(TrackKind kind) {
    return kind == TrackKind::Alpha ? 1 : kind == TrackKind::Rotation ? 4 : 3;
}

Vec4 KeyOf(const AnimationTrack& track, std::size_t index) {
    const std::size_t width = WidthOf(track.kind);
    Vec4 key;
    // For a position, width 3, key 2 is read from values 6 to 8 and w is not written.
    std::copy_n(&track.values[index * width], width, &key.x);
    return key;
}

} // namespace

bool AnimationTrack::IsValid() const {
    return !times.empty() && values.size() == times.size() * WidthOf(kind) && std::ranges::is_sorted(times);
}

Vec4 AnimationTrack::Sample(float time) const {
    // Finds the first key later than the time. With keys at 0, 1 and 3, time 2 gives next = 2 and
    // a factor of (2 - 1) / (3 - 1) = 0.5. The divisor cannot be zero, even with duplicate times,
    // because times[next] is later than time and times[next - 1] is not.
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0 || next == times.size())
        return KeyOf(*this, next == 0 ? 0 : next - 1);
    const Vec4 from = KeyOf(*this, next - 1);
    const Vec4 to = KeyOf(*this, next);
    const float factor = (time - times[next - 1]) / (times[next] - times[next - 1]);
    if (kind != TrackKind::Rotation)
        return Lerp(from, to, factor);
    // Keys store w last, while the Quat constructor takes it first.
    const Quat turn = Lerp(Quat(from.w, from.x, from.y, from.z), Quat(to.w, to.x, to.y, to.z), factor);
    return {turn.x, turn.y, turn.z, turn.w};
}

void AnimationTrack::Describe(Fields& fields) {
    fields.Add("path", path);
    fields.Add("kind", kind);
    fields.Add("times", times);
    fields.Add("values", values);
}

std::string AnimationClip::Name() const {
    return clipName.empty() ? name.substr(name.rfind('/') + 1) : clipName;
}

float AnimationClip::Length() const {
    float length = 0;
    for (const AnimationTrack& track : tracks)
        if (!track.times.empty())
            length = std::max(length, track.times.back());
    return length;
}

void AnimationClip::Describe(Fields& fields) {
    fields.Add("clipName", clipName);
    fields.Add("loop", loop);
    fields.Add("tracks", tracks);
}

} // namespace soma
