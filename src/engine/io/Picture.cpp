/*
 * Works on pictures stored as one block of bytes, row after row, with red, green and blue first
 * and alpha fourth where there are four channels. Both constructors leave a block that fits the
 * size exactly, which the offsets used elsewhere rely on. Resizing, converting and cropping give
 * new pictures; flipping and setting a pixel change this one.
 */
#include "engine/io/Picture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace soma {
namespace {

std::uint8_t ToByte(float value) {
    // NaN fails the comparison and gives 0, so it does not reach `lround`. A value of 0.5 gives
    // 127.5, rounded to 128.
    return value > 0 ? static_cast<std::uint8_t>(std::lround(std::min(value, 1.f) * 255)) : 0;
}

/// The source pixels that make one pixel of a resized row or column.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

/// A tent as wide as a source or a target pixel, whichever is wider.
std::vector<Taps> TentFilter(int from, int to) {
    const float step = static_cast<float>(from) / to;
    const float radius = std::max(step, 1.f);
    std::vector<Taps> filter(to);
    for (int i = 0; i < to; ++i) {
        // Pixel centres lie at half steps. From 4 pixels to 2, step and radius are 2 and the first
        // centre is 0.5, so pixels 0, 1 and 2 weigh 0.75, 0.75 and 0.25, which the division by
        // 1.75 turns into about 0.43, 0.43 and 0.14.
        const float center = (i + 0.5f) * step - 0.5f;
        Taps& taps = filter[i];
        taps.first = std::max(0, static_cast<int>(std::ceil(center - radius)));
        float sum = 0;
        for (int at = taps.first; at < from && at < center + radius; ++at)
            sum += taps.weights.emplace_back(1 - std::abs(at - center) / radius);
        // At the borders part of the tent falls outside the picture; without this division the
        // edges would darken.
        for (float& weight : taps.weights)
            weight /= sum;
    }
    return filter;
}

/// Colours are weighted by their alpha, so that invisible pixels do not bleed into their neighbours.
void AddRow(std::span<Vec4> sums, const std::uint8_t* pixel, int channels, float weight) {
    for (Vec4& sum : sums) {
        const float alpha = channels == 4 ? pixel[3] / 255.f : 1;
        // The fourth component sums alpha times 255, on the same scale as the colours, so that
        // `Blend` can divide by it: red 200 at alpha 0.5 adds 100 and 127.5, and 100 / 127.5 is
        // 200 / 255 again.
        sum += Vec4(pixel[0], pixel[1], pixel[2], 255) * (alpha * weight);
        pixel += channels;
    }
}

Color Blend(std::span<const Vec4> row, const Taps& taps) {
    Vec4 sum{0};
    for (std::size_t i = 0; i < taps.weights.size(); ++i)
        sum += row[taps.first + i] * taps.weights[i];
    // Where all the pixels are invisible there is no colour to recover, and dividing would give
    // NaN.
    return sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 255} : colors::Clear;
}

} // namespace

Picture::Picture(Size size, PixelFormat format, Color fill)
    : mSize(glm::max(size, 0)), mFormat(format), mPixels(Offset(0, mSize.y)) {
    if (fill == colors::Clear)
        return;
    SetPixel(0, 0, fill);
    // Bytes are copied from one pixel back, so the first pixel spreads through the block in order.
    // An empty picture has no first pixel, and the loop does not run.
    for (std::size_t i = Channels(); i < mPixels.size(); ++i)
        mPixels[i] = mPixels[i - Channels()];
}

Picture::Picture(Size size, PixelFormat format, Bytes pixels)
    : mSize(glm::max(size, 0)), mFormat(format), mPixels(std::move(pixels)) {
    if (mPixels.size() != Offset(0, mSize.y))
        throw std::invalid_argument("the pixels do not fit the picture's size");
}

Color Picture::GetPixel(int x, int y) const {
    // `std::clamp` needs an upper bound no lower than 0, which an empty picture does not have.
    // Otherwise a place outside reads the nearest edge pixel, whereas `SetPixel` ignores it.
    if (IsEmpty())
        return colors::Clear;
    const std::uint8_t* pixel = &mPixels[Offset(std::clamp(x, 0, mSize.x - 1), std::clamp(y, 0, mSize.y - 1))];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, Channels() == 4 ? pixel[3] / 255.f : 1};
}

void Picture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= mSize.x || y >= mSize.y)
        return;
    const std::uint8_t pixel[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::copy_n(pixel, Channels(), &mPixels[Offset(x, y)]);
}

Picture Picture::Resized(Size size) const {
    if (size == mSize)
        return *this;
    Picture resized(size, mFormat);
    if (IsEmpty() || resized.IsEmpty())
        return resized;
    const auto across = TentFilter(mSize.x, size.x);
    const auto up = TentFilter(mSize.y, size.y);
    std::vector<Vec4> row(mSize.x);
    for (int y = 0; y < size.y; ++y) {
        // `AddRow` adds to what is there, so the row is cleared for each target row. It gathers
        // the weighted source rows at full source width, and then the target pixels are blended
        // from it across.
        std::ranges::fill(row, Vec4{0});
        for (int source = up[y].first; const float weight : up[y].weights)
            AddRow(row, &mPixels[Offset(0, source++)], Channels(), weight);
        for (int x = 0; x < size.x; ++x)
            resized.SetPixel(x, y, Blend(row, across[x]));
    }
    return resized;
}

Picture Picture::Converted(PixelFormat format) const {
    if (format == mFormat)
        return *this;
    // The loop copies three bytes a pixel, so an added alpha channel keeps the value of this fill,
    // and an alpha channel that is dropped leaves the colours as they were.
    Picture converted(mSize, format, colors::Black);
    for (std::size_t from = 0, to = 0; from < mPixels.size(); from += Channels(), to += converted.Channels())
        std::copy_n(&mPixels[from], 3, &converted.mPixels[to]);
    return converted;
}

Picture Picture::Cropped(Size bottomLeft, Size size) const {
    const Size first = glm::clamp(bottomLeft, Size{0}, mSize);
    // Both corners are clamped, so a crop over the border shrinks: in a width of 10, 5 pixels from
    // 8 give 2, and 5 from -2 give 3. The end is held at `first` or beyond, so a negative size
    // gives an empty part.
    Picture part(glm::clamp(bottomLeft + size, first, mSize) - first, mFormat);
    // A part may have rows but no width; its block is then empty and must not be indexed.
    for (int y = 0; y < part.Height() && !part.IsEmpty(); ++y)
        std::copy_n(&mPixels[Offset(first.x, first.y + y)], part.Offset(0, 1), &part.mPixels[part.Offset(0, y)]);
    return part;
}

void Picture::FlipVertically() {
    const auto row = [this](int y) { return mPixels.begin() + Offset(0, y); };
    // Stopping at half the height keeps rows from being swapped back. With 5 rows, 0 changes with
    // 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < mSize.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(mSize.y - 1 - y));
}

} // namespace soma
