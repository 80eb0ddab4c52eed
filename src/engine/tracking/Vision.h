#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

// What passes between the engine and its vision module.
namespace soma {

/// A pinhole camera, in pixels from the top left corner of its picture.
struct Lens {
    Size size{0};
    float focalLength = 0;
    Vec2 center;

    /// A usual camera: 60 degrees across the longer side.
    static Lens Usual(Size size) {
        return {size, static_cast<float>(std::max(size.x, size.y)) * 0.866f, Vec2(size) / 2.f};
    }
};

/// A target in one frame.
struct Sighting {
    int targetId = 0;
    /// Where the target's top left, top right, bottom right and bottom left lie, in pixels from the frame's top left.
    std::array<Vec2, 4> corners;
    /// From the target's space to the camera's. The target lies round its origin, x right and y up, 1 wide, and is
    /// seen from -z.
    Mat4 pose;
};

namespace vision {

/// The pixels of a `Picture`.
struct Pixels {
    Size size;
    int channels;
    ByteView bytes;
};

class Target {
public:
    virtual ~Target() = default;
};

struct NumberedTarget {
    int id;
    std::shared_ptr<const Target> target;
};

/// What many targets offer for telling which of them a frame shows, ready to be searched.
class Index {
public:
    virtual ~Index() = default;
};

class Tracker {
public:
    virtual ~Tracker() = default;
    /// Searches only for `targets`, and of them only for those that `index` was made of.
    virtual std::vector<Sighting> Process(const Pixels& frame, const Lens& lens,
                                          const std::vector<NumberedTarget>& targets, const Index& index,
                                          int mostAtOnce) = 0;
};

class Module {
public:
    virtual ~Module() = default;
    virtual Result<std::shared_ptr<const Target>> Learn(const Pixels& picture) = 0;
    /// What `Learn` made of this very picture, from what `Compile` wrote of it. Fails for a file that is not whole, of
    /// another version or of another picture, or whose numbers cannot be those of a page.
    virtual Result<std::shared_ptr<const Target>> Recall(const Pixels& picture, ByteView compiled) = 0;
    /// The file of what was learned of a target: a few MiB.
    virtual Bytes Compile(const Target& target) = 0;
    virtual std::shared_ptr<const Index> IndexOf(const std::vector<NumberedTarget>& targets) = 0;
    virtual std::unique_ptr<Tracker> NewTracker() = 0;
};

} // namespace vision
} // namespace soma
