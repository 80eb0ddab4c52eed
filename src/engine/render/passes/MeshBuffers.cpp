/*
 * Builds the vertex and index buffers of one level of a mesh. The constructor walks the level's
 * indices, numbers the vertices by first use and rewrites the indices to match. An `Interleaver`
 * then gathers the arrays that the mesh has and copies the used vertices into one block for the
 * graphics side.
 */
#include "engine/render/passes/MeshBuffers.h"

#include <cstring>

namespace soma {
namespace {

/// The arrays of a mesh, woven into one.
class Interleaver {
public:
    template <class T>
    void Add(const std::vector<T>& values, int location, int count, gl::Component type) {
        // An array that the mesh lacks gets no attribute and takes no room in the stride.
        if (values.empty())
            return;
        mAttributes.push_back({location, count, type, mStride});
        // Only the address is kept, so the array must live until `Upload`.
        mSources.push_back({reinterpret_cast<const std::uint8_t*>(values.data()), sizeof(T), mStride});
        mStride += sizeof(T);
    }

    // `vertices` holds indices into the source arrays; vertex i of the result starts at byte i *
    // `mStride`.
    void Upload(std::span<const std::uint32_t> vertices, gl::Geometry& geometry) const {
        Bytes woven(vertices.size() * mStride);
        for (const Source& source : mSources)
            for (std::size_t i = 0; i < vertices.size(); ++i)
                std::memcpy(&woven[i * mStride + source.offset], source.values + vertices[i] * source.size,
                            source.size);
        geometry.SetVertices(woven, mStride, mAttributes);
    }

private:
    struct Source {
        const std::uint8_t* values;
        std::size_t size;
        std::size_t offset;
    };

    std::vector<gl::Attribute> mAttributes;
    std::vector<Source> mSources;
    std::size_t mStride = 0;
};

} // namespace

MeshBuffers::MeshBuffers(const MeshData& data, const MeshLevel& level, bool isCoarse) : mIndexCount(level.indexCount) {
    constexpr std::uint32_t Unused = UINT32_MAX;
    std::vector<std::uint32_t> places(data.positions.size(), Unused);
    std::vector<std::uint32_t> used;
    std::vector<std::uint32_t> indices;
    indices.reserve(level.indexCount);
    for (const std::uint32_t index : std::span(data.indices).subspan(level.firstIndex, level.indexCount)) {
        // The indices 9, 4, 9, 7 make `used` 9, 4, 7 and `indices` 0, 1, 0, 2.
        if (places[index] == Unused) {
            places[index] = used.size();
            used.push_back(index);
        }
        indices.push_back(places[index]);
    }

    // The locations are those of Surface.vert.
    Interleaver interleaver;
    interleaver.Add(data.positions, 0, 3, gl::Component::Float);
    // Held in a local, since the interleaver reads it only in `Upload`.
    const std::vector<PackedDirection> levelNormals =
        isCoarse ? data.LevelNormals(level) : std::vector<PackedDirection>();
    interleaver.Add(isCoarse ? levelNormals : data.normals, 1, 4, gl::Component::PackedDirection);
    interleaver.Add(data.uvs, 2, 2, gl::Component::Float);
    interleaver.Add(data.colors, 3, 4, gl::Component::NormalizedByte);
    interleaver.Add(data.tangents, 4, 4, gl::Component::PackedDirection);
    interleaver.Upload(used, mGeometry);

    // Short indices reach 65533 at most here, so 65535, which OpenGL ES can take as a restart
    // mark, never occurs among them.
    if (used.size() < UINT16_MAX)
        mGeometry.SetIndices(std::vector<std::uint16_t>(indices.begin(), indices.end()));
    else
        mGeometry.SetIndices(indices);
}

} // namespace soma
