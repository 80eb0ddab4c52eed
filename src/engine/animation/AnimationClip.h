#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace soma {

enum class TrackKind {
    Position, ///< Three numbers a key; local, like rotation and scale.
    Rotation, ///< Four: a quaternion's x, y, z and w.
    Euler,    ///< Three, in degrees; unlike `Rotation` it can make whole turns between two keys.
    Scale,    ///< Three.
    Alpha,    ///< One: the object's canvas group.
};

/// One property of one object over time, linear between its keys. A skin moves through the tracks of its bones.
struct AnimationTrack {
    /// From the object that plays the clip; empty for that object itself.
    std::string path;
    TrackKind kind = TrackKind::Position;
    /// Seconds, ascending.
    std::vector<float> times;
    std::vector<float> values;

    /// Whether there are keys, in order, each with its values.
    bool IsValid() const;
    /// Holds the first and last key outside their times. The track must be valid.
    Vec4 Sample(float time) const;

    void Describe(Fields& fields);
};

class AnimationClip : public Asset {
public:
    /// What players know the clip as. When empty, the end of the asset's name serves.
    std::string clipName;
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    std::string Name() const;
    /// The time of the last key, in seconds.
    float Length() const;

    void Describe(Fields& fields) override;
};

} // namespace soma
