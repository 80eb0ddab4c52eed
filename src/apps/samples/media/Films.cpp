/*
 * Makes two short films out of still pictures, with plucked notes as their sound. Both makers show
 * a model in the studio, take twelve pictures along a motion and move them into the film's draw
 * function. Drawing a frame then only maps its index to a place among the takes and lets Between
 * blend the two neighbours, so it needs no studio.
 */
#include "apps/samples/media/Films.h"

#include <numbers>

#include "apps/samples/eye/Samples.h"
#include "apps/samples/media/Music.h"
#include "apps/samples/modelling/Curves.h"

// Drawing is what takes the time, so each film is cut from a few takes.
namespace soma::samples {
namespace {

const Size FilmSize{768, 432};
constexpr int FrameRate = 20;

/// The takes run from 0 to 1; between two of them lies a blend.
Picture Between(const std::vector<Picture>& takes, float place, float brightness = 1) {
    // With 12 takes, place 0.5 gives 5.5, an even mix of takes 5 and 6. There must be at least two
    // takes.
    const float along = place * static_cast<float>(takes.size() - 1);
    // Place 1 would pick the last take, which has no successor; the limit keeps the pair 10 and
    // 11, with the whole weight on 11.
    const std::size_t before = std::min<std::size_t>(along, takes.size() - 2);
    const int laterShare = static_cast<int>(256 * brightness * (along - before));
    // Taken as the remainder, so that rounding never changes the sum of the shares. Brightness
    // must not pass 1, or a byte could overflow.
    const int earlierShare = static_cast<int>(256 * brightness) - laterShare;
    Picture blend = takes[before];
    const auto blended = blend.Pixels();
    const ByteView later = takes[before + 1].Pixels();
    for (std::size_t at = 0; at < blended.size(); ++at)
        blended[at] = (blended[at] * earlierShare + later[at] * laterShare) >> 8;
    return blend;
}

struct Gesture {
    const char* caption;
    /// What it changes of the view.
    float yaw, zoom, shift;
};

constexpr Gesture Gestures[] = {
    {"旋转：按住左键或用一根手指拖动", 26, 0, 0},
    {"缩放：滚动滚轮，或用两根手指捏合", 0, 0.25f, 0},
    {"平移：按住右键或用两根手指拖动", 0, 0, -9},
};

} // namespace

Film PupilFilm(const eye::Eye& eye, Studio& studio) {
    constexpr int Takes = 12, Seconds = 5;
    // Where in its clip the pupil is widest and narrowest.
    constexpr float Wide = 0.5f, Narrow = 0.25f;
    ModelFolder pupil = eye::MovingPupil(eye);
    pupil.view.zoom = 0.72f;
    studio.Show(pupil.model, pupil.view, "光照时瞳孔缩小，暗处瞳孔开大");
    std::vector<Picture> takes;
    for (int take = 0; take < Takes; ++take) {
        studio.Pose(pupil.model.clips.front(), Lerp(Wide, Narrow, take / (Takes - 1.f)));
        takes.push_back(studio.Take(FilmSize));
    }

    // The takes move into the closure, as frames are drawn after this function has returned.
    const auto draw = [takes = std::move(takes)](int index) {
        const float time = static_cast<float>(index) / FrameRate;
        const float light = Ramp(time, 0.7f, 0.9f) - Ramp(time, 2.8f, 3);
        // Narrowing runs from 1 to 1.9 s, just after the light is up, and the slower reopening
        // from 3.1 to 4.9 s. The last frame, at 4.95 s, thus looks like the first.
        const float narrowing = Clamp01((time - 1) / 0.9f) - Clamp01((time - 3.1f) / 1.8f);
        return Between(takes, narrowing, Lerp(0.6f, 1.f, light));
    };
    return {FilmSize, FrameRate, Seconds * FrameRate, draw, Phrase({-9, 3, 7, 10, -2, -5}, 0.7f, Seconds)};
}

Film GuideFilm(const eye::Eye& eye, Studio& studio) {
    constexpr int Takes = 12, SecondsEach = 3, FramesEach = SecondsEach * FrameRate;
    const Vec3 right = FromEuler({0, eye.view.yaw, 0}) * axis::Right * eye.fit.scale;
    std::vector<std::vector<Picture>> gestures;
    for (const Gesture& gesture : Gestures) {
        studio.Show(eye.model, eye.view, gesture.caption);
        auto& takes = gestures.emplace_back();
        for (int take = 0; take < Takes; ++take) {
            const float share = take / (Takes - 1.f);
            takes.push_back(
                studio.Take(FilmSize, {eye.view.yaw + gesture.yaw * share, eye.view.pitch,
                                       eye.view.pivot + right * gesture.shift * share, 0.75f + gesture.zoom * share}));
        }
    }

    const auto draw = [gestures = std::move(gestures)](int index) {
        // The place swings from 0 to 1 and back: frame 0 gives 0, frame 30 gives 1, and frame 60
        // begins the next gesture at 0, so takes change while the view is at its start.
        const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(index % FramesEach) / FramesEach;
        return Between(gestures[index / FramesEach], (1 - std::cos(turn)) / 2);
    };
    constexpr int Count = std::size(Gestures);
    return {FilmSize, FrameRate, Count * FramesEach, draw, Phrase({3, 7, 10}, SecondsEach, Count * SecondsEach)};
}

} // namespace soma::samples
