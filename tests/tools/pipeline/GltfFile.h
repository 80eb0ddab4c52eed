#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace soma::test {

/// A glTF file of one scene, whose numbers and pictures lie inside it.
class GltfFile {
public:
    /// Both give the number of the accessor. `type` is "SCALAR", "VEC3", "MAT4" and so on.
    int Floats(std::string_view type, const std::vector<float>& values);
    int Joints(const std::vector<std::uint16_t>& values);
    int Indices(const std::vector<std::uint16_t>& values);

    /// `members` is the rest of the file, as the text between its outer braces.
    std::string Text(std::string_view members) const;

    static std::string DataUri(std::string_view mediaType, ByteView bytes);

private:
    int Add(std::string_view type, int componentType, std::size_t components, std::span<const std::byte> bytes);

    Bytes mBuffer;
    std::vector<std::string> mViews, mAccessors;
};

} // namespace soma::test
