#pragma once

#include <array>

#include "engine/io/Picture.h"
#include "engine/tracking/Vision.h"

namespace soma {

/// One imagined photograph of a printed page.
struct PageShot {
    /// As in `Sighting`.
    Pose pose{.position = {0, 0, 2}};
    /// The lens's blur, as a standard deviation in pixels.
    float blur = 0.6f;
    /// The sensor's noise, as a standard deviation in steps of 255.
    float noise = 2;
    /// The brightness at the frame's left and right edge.
    Vec2 light{1, 1};
    /// The share of the page, from its left edge, that something else covers.
    float covered = 0;
    unsigned seed = 0;
};

/// Photographs a page on a desk from known poses: for the sample book's film, and to try the tracker against the truth.
class PageFilm {
public:
    PageFilm(const Picture& page, const Lens& lens);

    /// RGB24, of the lens's size.
    Picture Shoot(const PageShot& shot) const;
    /// As in `Sighting`.
    std::array<Vec2, 4> Corners(const PageShot& shot) const;

private:
    /// From the page's plane to the frame's pixels.
    glm::mat3 Projection(const Pose& pose) const;
    Vec3 ColorAt(Vec2 onPlane, float footprint, float covered) const;

    Lens mLens;
    float mHeight;
    /// The page, then ever smaller halves of it.
    std::vector<Picture> mLevels;
};

} // namespace soma
