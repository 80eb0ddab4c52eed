#pragma once

#include "engine/render/Gl.h"
#include "engine/render/MeshData.h"

namespace soma {

/// One level of detail on the graphics side. It holds only the vertices that the level uses, in the order in which it
/// uses them, so a model seen from afar costs little memory and is read front to back.
class MeshBuffers {
public:
    MeshBuffers() = default;
    /// A coarse level is shaded with `MeshData::LevelNormals`.
    MeshBuffers(const MeshData& data, const MeshLevel& level, bool isCoarse);

    explicit operator bool() const { return bool(mGeometry); }
    void Draw() const { mGeometry.Draw(0, mIndexCount); }

private:
    gl::Geometry mGeometry;
    std::size_t mIndexCount = 0;
};

} // namespace soma
