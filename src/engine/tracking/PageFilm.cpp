/*
 * Renders a page by casting each frame pixel back onto the page's plane, where `ColorAt` picks
 * page, cover or wood. Light is applied there, then blur, then noise, so that the noise stays
 * sharp. `Corners` uses the same `Projection` forwards, which keeps the stated corners in step
 * with the image.
 */
#include "engine/tracking/PageFilm.h"

#include <random>

namespace soma {
namespace {

Vec2 Project(const glm::mat3& matrix, Vec2 point) {
    const Vec3 mapped = matrix * Vec3(point, 1);
    return Vec2(mapped) / mapped.z;
}

/// `at` runs from 0 to 1 over the picture; the colour from 0 to 255.
Vec3 Bilinear(const Picture& picture, Vec2 at) {
    // Texel centres lie at halves. The upper limit leaves room for the neighbour at +1: at a width
    // of 4, `at.x` = 1 gives 2.999, which reads texels 2 and 3. Each side needs at least two
    // pixels.
    const Vec2 pixel = glm::clamp(at * Vec2(picture.GetSize()) - 0.5f, Vec2(0), Vec2(picture.GetSize()) - 1.001f);
    const Size whole(pixel);
    const auto texel = [&](int x, int y) {
        const std::uint8_t* rgb = &picture.Pixels()[3 * ((whole.y + y) * picture.Width() + whole.x + x)];
        return Vec3(rgb[0], rgb[1], rgb[2]);
    };
    const Vec2 part = pixel - Vec2(whole);
    return glm::mix(glm::mix(texel(0, 0), texel(1, 0), part.x), glm::mix(texel(0, 1), texel(1, 1), part.x), part.y);
}

Vec3 Wood(Vec2 at) {
    const float grain = std::sin(at.y * 70 + 5 * std::sin(at.x * 2.3f + at.y * 9)) * std::sin(at.y * 11 + at.x);
    return Vec3(132, 98, 68) * (1 + 0.08f * grain);
}

/// Blurs along one axis, given as the distance between neighbours.
std::vector<Vec3> Blurred(const std::vector<Vec3>& pixels, int stride, float deviation) {
    const int reach = static_cast<int>(std::ceil(2.5f * deviation));
    const int last = static_cast<int>(pixels.size()) - 1;
    std::vector<Vec3> blurred(pixels.size());
    float total = 0;
    for (int offset = -reach; offset <= reach; ++offset) {
        const float weight = offset == 0 ? 1 : std::exp(-0.5f * std::pow(static_cast<float>(offset) / deviation, 2.f));
        total += weight;
        for (int i = 0; i <= last; ++i)
            blurred[i] += weight * pixels[std::clamp(i + offset * stride, 0, last)];
    }
    for (Vec3& pixel : blurred)
        pixel /= total;
    return blurred;
}

} // namespace

PageFilm::PageFilm(const Picture& page, const Lens& lens)
    : mLens(lens),
      mHeight(static_cast<float>(page.Height()) / static_cast<float>(page.Width())),
      mLevels{page.Converted(PixelFormat::RGB24)} {
    // Ends with the first level whose shorter side is under 8: 64 x 48 is followed by 32 x 24, 16
    // x 12 and 8 x 6.
    while (std::min(mLevels.back().Width(), mLevels.back().Height()) >= 8)
        mLevels.push_back(mLevels.back().Resized(mLevels.back().GetSize() / 2));
}

Picture PageFilm::Shoot(const PageShot& shot) const {
    const auto [width, height] = std::pair(mLens.size.x, mLens.size.y);
    const glm::mat3 toPlane = glm::inverse(Projection(shot.pose));
    std::vector<Vec3> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    // Pixel rows count down from the frame's top, but the bottom row is stored first, just as
    // `Bilinear` finds the page's lower edge in row 0.
    for (int row = height - 1; row >= 0; --row)
        for (int column = 0; column < width; ++column) {
            const Vec2 pixel = Vec2(column, row) + 0.5f;
            const Vec2 onPlane = Project(toPlane, pixel);
            const float footprint = glm::distance(onPlane, Project(toPlane, pixel + Vec2(0.7f)));
            // This z is one over the depth, so it is negative for a plane behind the lens and near
            // 0 towards the horizon.
            const bool seesPlane = (toPlane * Vec3(pixel, 1)).z > 1e-3f;
            const float light = Lerp(shot.light.x, shot.light.y, pixel.x / static_cast<float>(width));
            pixels.push_back(light * (seesPlane ? ColorAt(onPlane, footprint, shot.covered) : Wood({})));
        }
    if (shot.blur > 0)
        pixels = Blurred(Blurred(pixels, 1, shot.blur), width, shot.blur);

    // This generator treats a seed of 0 as 1, so without the addition seeds 0 and 1 would give the
    // same noise.
    std::minstd_rand random(shot.seed + 1);
    std::normal_distribution<float> normal;
    Bytes bytes(3 * pixels.size());
    for (auto next = bytes.begin(); const Vec3& pixel : pixels) {
        const float noise = shot.noise > 0 ? shot.noise * normal(random) : 0;
        const glm::ivec3 rgb(glm::clamp(pixel + 0.5f + noise, 0.f, 255.f));
        next = std::copy_n(&rgb.x, 3, next);
    }
    return {mLens.size, PixelFormat::RGB24, std::move(bytes)};
}

std::array<Vec2, 4> PageFilm::Corners(const PageShot& shot) const {
    const glm::mat3 projection = Projection(shot.pose);
    const auto corner = [&](float x, float y) { return Project(projection, {x / 2, y * mHeight / 2}); };
    return {corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)};
}

glm::mat3 PageFilm::Projection(const Pose& pose) const {
    const glm::mat3 camera({mLens.focalLength, 0, 0}, {0, -mLens.focalLength, 0}, {mLens.center, 1});
    // Points of the page have z = 0, so the rotation's third column drops out and the position
    // takes its place. The focal length is negated for y because pixels count downwards.
    return camera * glm::mat3(pose.rotation * axis::Right, pose.rotation * axis::Up, pose.position);
}

Vec3 PageFilm::ColorAt(Vec2 onPlane, float footprint, float covered) const {
    const Vec2 onPage = onPlane / Vec2(1, mHeight) + 0.5f;
    if (!Rect{{0, 0}, {1, 1}}.Contains(onPage))
        return Wood(onPlane);
    if (onPage.x < covered)
        return Wood(onPlane * 3.f) * 1.5f;
    // The page is 1 wide on its plane, so this counts texels per pixel: a footprint of 1/256 on a
    // page of 1024 pixels spans 4, hence level 2. Below one texel the full page is used.
    const float level = std::log2(std::max(footprint * static_cast<float>(mLevels.front().Width()), 1.f));
    return Bilinear(mLevels[std::min(static_cast<std::size_t>(level), mLevels.size() - 1)], onPage);
}

} // namespace soma
