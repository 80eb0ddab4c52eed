#pragma once

#include "engine/core/Result.h"

namespace soma::import {

/// What of a glTF file must be known before the importer reads it, and what it reads must be held against after.
struct GltfOutline {
    /// The most nodes on a path from a root down, counting both ends.
    int depth = 0;

    /// A list of triangles, in the order in which the importer makes its meshes.
    struct Triangles {
        std::string mesh;
        /// As the file has it; 0 when it is no indexed list of triangles, which leaves nothing to check.
        std::size_t count = 0;
    };
    std::vector<Triangles> primitives;

    /// A binary whose header or chunks claim more bytes than the file has is refused before anything is allocated for
    /// them, and so is JSON that cannot be parsed, with the place where it breaks.
    static Result<GltfOutline> Read(ByteView file);
};

} // namespace soma::import
