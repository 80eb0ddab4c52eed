#pragma once

#include "engine/core/Json.h"
#include "engine/io/ByteStream.h"

namespace soma {

struct MeshData;

enum class EntryKind : std::uint8_t { Template, Data, Mesh, Picture, File };

// What the writer and the reader of bundles agree on; see docs/bundles.md. All of it throws `FormatError`.
namespace bundle_format {

inline constexpr std::string_view Signature = "SOMABNDL";
inline constexpr std::uint32_t Version = 1;

/// Long arrays of real numbers are kept to the precision of a float.
void WriteJson(ByteWriter& writer, const Json& json);
Json ReadJson(ByteReader& reader);

void WriteMesh(ByteWriter& writer, const MeshData& mesh);
/// Not yet validated.
MeshData ReadMesh(ByteReader& reader);

} // namespace bundle_format

} // namespace soma
