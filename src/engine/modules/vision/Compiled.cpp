/*
 * Stores what was learned of a reference picture, and restores it without learning again. Compile
 * writes a header, the number of anchors at each level, the anchors, and then the features'
 * places, axes and descriptors; Recall reads them in the same order, so the two must change
 * together. The picture is not stored: the file holds its digest, and the caller supplies the
 * picture, from which the pyramid is rebuilt. Recall matches the counts with the file's exact size
 * before it reads any point, and answers a mismatch with a failure.
 */
#include "engine/modules/vision/Compiled.h"

#include <cstring>

#include "engine/io/ByteStream.h"

namespace soma::vision {
namespace {

constexpr char Magic[8] = {'S', 'O', 'M', 'A', 'P', 'A', 'G', 'E'};
/// Changes whenever learning yields something else, so that a file of an older learning is learned again.
constexpr std::uint32_t Version = 1;
constexpr std::uint32_t DescriptorLength = 128;
/// Far more than learning a page of 800 pixels yields; they only keep the sums below from overflowing.
constexpr std::uint64_t MostLevels = 32, MostAnchors = 1 << 20, MostFeatures = 1 << 22;
// Eight bytes of magic, four of version, eight of width and height, eight of digest and twelve of
// counts.
constexpr std::size_t HeaderSize = 40;
/// Of a feature: its place, its axes and its descriptor.
constexpr std::uint64_t FeatureSize = 2 * 4 + 4 * 4 + DescriptorLength;

/// 64 bits of the picture's grey levels and size, a row at a time.
std::uint64_t Digest(const cv::Mat1b& picture) {
    constexpr std::uint64_t Prime = 0x100000001b3, Start = 0xcbf29ce484222325;
    // Starting from the size tells apart pictures with the same bytes in rows of another length.
    std::uint64_t digest =
        Start ^ (static_cast<std::uint64_t>(picture.cols) << 32 | static_cast<unsigned>(picture.rows));
    for (int y = 0; y < picture.rows; ++y) {
        const std::uint8_t* row = picture[y];
        int x = 0;
        for (; x + 8 <= picture.cols; x += 8) {
            std::uint64_t word = 0;
            // Copied because a row need not be aligned for a 64-bit read. The word depends on the
            // machine's byte order, and so does the digest.
            std::memcpy(&word, row + x, 8);
            digest = (digest ^ word) * Prime;
            // Multiplying carries a change only towards the higher bits; this brings it back down.
            digest ^= digest >> 29;
        }
        for (; x < picture.cols; ++x)
            digest = (digest ^ row[x]) * Prime;
    }
    return digest;
}

/// Finite, and within the rectangle.
bool IsWithin(Point point, const cv::Rect2f& area) {
    return std::isfinite(point.x) && std::isfinite(point.y) && point.x >= area.x && point.y >= area.y &&
           point.x <= area.x + area.width && point.y <= area.y + area.height;
}

// Gives an empty list for a bad point, so the caller compares the size with the count. Recall has
// made sure beforehand that the bytes are there.
std::vector<Point> TakePoints(ByteReader& reader, std::size_t count, const cv::Rect2f& area) {
    std::vector<Point> points(count);
    for (Point& point : points) {
        point.x = reader.Read<float>();
        point.y = reader.Read<float>();
        if (!IsWithin(point, area))
            return {};
    }
    return points;
}

} // namespace

Bytes Compile(const Reference& reference) {
    const Features& features = reference.features;
    const cv::Mat1b& picture = reference.pyramid.front();
    ByteWriter out;
    const auto putPoint = [&out](const Point& point) {
        out.Write(point.x);
        out.Write(point.y);
    };
    out.Write(Magic);
    out.Write(Version);
    out.WriteCount(picture.cols);
    out.WriteCount(picture.rows);
    out.Write(Digest(picture));
    out.WriteCount(reference.anchors.size());
    out.WriteCount(features.Count());
    out.Write(DescriptorLength);
    for (const std::vector<Point>& level : reference.anchors)
        out.WriteCount(level.size());
    for (const std::vector<Point>& level : reference.anchors)
        std::ranges::for_each(level, putPoint);
    std::ranges::for_each(features.points, putPoint);
    for (const cv::Matx22f& axes : features.axes)
        out.Write(axes.val);
    for (int row = 0; row < features.descriptors.rows; ++row)
        out.Append(features.descriptors[row], features.descriptors.cols);
    // A plain return would copy the bytes, since a member is not moved out by itself.
    return std::move(out.bytes);
}

Result<std::shared_ptr<Reference>> Recall(const cv::Mat1b& picture, ByteView file) {
    if (file.size() < HeaderSize)
        return Fail("it is cut short");
    ByteReader in(file);
    if (std::memcmp(in.Take(sizeof(Magic)).data(), Magic, sizeof(Magic)) != 0)
        return Fail("it is no file of compiled features");
    if (const auto version = in.Read<std::uint32_t>(); version != Version)
        return Fail("it is of version {}, not {}", version, Version);
    const auto width = in.Read<std::uint32_t>(), height = in.Read<std::uint32_t>();
    const auto digest = in.Read<std::uint64_t>();
    if (width != static_cast<unsigned>(picture.cols) || height != static_cast<unsigned>(picture.rows) ||
        digest != Digest(picture))
        return Fail("it was made from another picture");
    const std::uint64_t levels = in.Read<std::uint32_t>(), count = in.Read<std::uint32_t>();
    const auto length = in.Read<std::uint32_t>();
    Pyramid pyramid = BuildPyramid(picture);
    // The counts are bounded before any sum or allocation is based on them.
    if (levels != pyramid.size() || levels > MostLevels || count > MostFeatures || length != DescriptorLength)
        return Fail("its counts cannot be those of this picture");
    if (file.size() < HeaderSize + 4 * levels)
        return Fail("it is cut short");
    std::vector<std::uint64_t> anchorCounts(levels);
    // Three levels with 160 anchors in all and 200 features give 40 + 12 + 200 * 152 + 160 * 8 =
    // 31732 bytes. Once the file has just this size, the reads below cannot run past its end.
    std::uint64_t size = HeaderSize + 4 * levels + count * FeatureSize;
    for (std::uint64_t& anchors : anchorCounts) {
        anchors = in.Read<std::uint32_t>();
        if (anchors > MostAnchors)
            return Fail("its counts cannot be those of this picture");
        size += 8 * anchors;
    }
    if (file.size() != size)
        return Fail("{}", file.size() < size ? "it is cut short" : "it is longer than its counts say");

    // Features of a slanted view may lie a little beyond the page's edge; an anchor never does.
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // On a page 800 wide, features may lie from -400 to 1200.
    const cv::Rect2f page(0, 0, w, h), near(-w / 2, -h / 2, 2 * w, 2 * h);
    std::vector<std::vector<Point>> anchors;
    for (const std::uint64_t anchorCount : anchorCounts)
        if (anchors.push_back(TakePoints(in, anchorCount, page)); anchors.back().size() != anchorCount)
            return Fail("an anchor lies outside the picture");
    Features features;
    features.points = TakePoints(in, count, near);
    if (features.points.size() != count)
        return Fail("a feature lies far outside the picture");
    constexpr float MostStretch = 1e5f;
    features.axes.resize(count);
    for (cv::Matx22f& axes : features.axes) {
        std::memcpy(axes.val, in.Take(sizeof(axes.val)).data(), sizeof(axes.val));
        // Comparing this way round also refuses NaN, for which the comparison is false.
        if (!std::ranges::all_of(axes.val, [](float value) { return std::abs(value) <= MostStretch; }))
            return Fail("a feature's axes are not finite");
    }
    features.descriptors.create(static_cast<int>(count), static_cast<int>(length));
    // The new matrix has no gaps between its rows, so one copy fills it. Without features there is
    // no data to point to.
    if (count > 0)
        std::memcpy(features.descriptors.data, in.Take(count * length).data(), count * length);
    return std::make_shared<Reference>(std::move(pyramid), std::move(anchors), std::move(features));
}

} // namespace soma::vision
