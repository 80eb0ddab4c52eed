/*
 * Makes a height field on a square grid and packs it as binary glTF without touching the disk. The
 * vertices and indices come first, because the JSON text needs their byte counts and bounds. The
 * file is then a header, the JSON chunk and the binary chunk, with the total length filled in
 * last.
 */
#include "support/NoisySurface.h"

#include <cstring>
#include <random>

#include "engine/core/Math.h"

namespace soma::test {
namespace {

void Append(Bytes& bytes, const void* data, std::size_t size) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

void AppendWord(Bytes& bytes, std::uint32_t word) {
    Append(bytes, &word, sizeof word);
}

/// Chunks are padded to four bytes: text with spaces, data with zeros.
void AppendChunk(Bytes& file, std::uint32_t kind, Bytes content, std::uint8_t padding) {
    // Rounds up to a multiple of four, so 5 bytes become 8 and 8 stay 8. It comes before the
    // length is written, which therefore counts the padding.
    content.resize((content.size() + 3) / 4 * 4, padding);
    AppendWord(file, content.size());
    AppendWord(file, kind);
    file.insert(file.end(), content.begin(), content.end());
}

} // namespace

Bytes NoisySurface(std::size_t triangles) {
    // A grid of `side` points has 2 * (side - 1)² triangles: 20000 gives sqrt(10000) + 1 = 101
    // points, so 100 x 100 cells of two. At least 2 points keep one cell, and keep the division
    // below from being by zero.
    const std::uint32_t side = std::max<std::uint32_t>(2, std::sqrt(triangles / 2.0) + 1);
    const float cell = 1.f / float(side - 1);
    // Seeded by the grid's size, so that the same request gives the same surface on each run.
    std::mt19937 random(side);
    std::normal_distribution<float> grain(0, cell / 3);
    std::vector<Vec3> positions;
    positions.reserve(std::size_t(side) * side);
    for (std::uint32_t row = 0; row < side; ++row)
        for (std::uint32_t column = 0; column < side; ++column) {
            const float x = float(column) * cell, z = float(row) * cell;
            positions.emplace_back(x, 0.1f * std::sin(6 * x) * std::cos(5 * z) + grain(random), z);
        }
    std::vector<std::uint32_t> indices;
    indices.reserve(6 * std::size_t(side - 1) * (side - 1));
    for (std::uint32_t row = 0; row + 1 < side; ++row)
        for (std::uint32_t column = 0; column + 1 < side; ++column) {
            const std::uint32_t a = row * side + column, b = a + 1, c = a + side, d = c + 1;
            // Both triangles wind so that their front faces up, towards +y.
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    // glTF demands the minimum and maximum of a position accessor.
    Bounds bounds;
    for (const Vec3& position : positions)
        bounds.Include(position);

    const std::size_t positionBytes = positions.size() * sizeof(Vec3), indexBytes = indices.size() * 4;
    const std::string text = fmt::format(
        R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[0]}}],"nodes":[{{"name":"Surface","mesh":0}}],)"
        R"("meshes":[{{"primitives":[{{"attributes":{{"POSITION":0}},"indices":1}}]}}],"buffers":[{{"byteLength":{}}}],)"
        R"("bufferViews":[{{"buffer":0,"byteLength":{}}},{{"buffer":0,"byteOffset":{},"byteLength":{}}}],)"
        R"("accessors":[{{"bufferView":0,"componentType":5126,"count":{},"type":"VEC3","min":[{},{},{}],"max":[{},{},{}]}},)"
        R"({{"bufferView":1,"componentType":5125,"count":{},"type":"SCALAR"}}]}})",
        positionBytes + indexBytes, positionBytes, positionBytes, indexBytes, positions.size(), bounds.min.x,
        bounds.min.y, bounds.min.z, bounds.max.x, bounds.max.y, bounds.max.z, indices.size());
    Bytes data;
    data.reserve(positionBytes + indexBytes);
    // Positions, then indices: the second buffer view starts at `positionBytes`.
    Append(data, positions.data(), positionBytes);
    Append(data, indices.data(), indexBytes);

    Bytes file;
    AppendWord(file, 0x46546C67); // "glTF"
    AppendWord(file, 2);
    // Holds the place of the total length, which is known only after both chunks.
    AppendWord(file, 0);
    AppendChunk(file, 0x4E4F534A, Bytes(AsBytes(text).begin(), AsBytes(text).end()), ' '); // "JSON"
    AppendChunk(file, 0x004E4942, std::move(data), 0);                                     // "BIN"
    const std::uint32_t length = file.size();
    // Byte 8 is the third word, after the magic number and the version.
    std::memcpy(file.data() + 8, &length, sizeof length);
    return file;
}

} // namespace soma::test
