// What was compiled of a page for tracking, as the player reads it beside the page's picture.

#include <random>

#include "engine/tracking/PictureTracker.h"
#include "fuzz/Fuzz.h"

namespace soma::fuzz {
namespace {

/// Small, so that a file of it is small, and busy enough to be tracked.
const Picture& Page() {
    static const Picture page = [] {
        Picture picture({160, 120}, PixelFormat::RGB24, colors::White);
        std::minstd_rand random(1);
        for (int blot = 0; blot < 150; ++blot) {
            const int left = static_cast<int>(random() % 150), top = static_cast<int>(random() % 110);
            const float grey = static_cast<float>(random() % 200) / 255;
            for (int y = top; y < top + 2 + static_cast<int>(random() % 8) && y < 120; ++y)
                for (int x = left; x < left + 2 + static_cast<int>(random() % 8) && x < 160; ++x)
                    picture.SetPixel(x, y, {grey, grey, grey});
        }
        return picture;
    }();
    return page;
}

} // namespace

std::vector<Bytes> Seeds() {
    return {PictureTarget::Learn(Page()).value().Compiled()};
}

void Run(ByteView input) {
    std::ignore = PictureTarget::Recall(Page(), input);
}

} // namespace soma::fuzz
