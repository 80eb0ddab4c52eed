/*
 * Builds a small glTF 2.0 file as text. Add puts each array behind the last in one buffer and
 * notes a view and an accessor for it; Text joins these notes with the caller's scene and embeds
 * the buffer as base64. Accessors count from 0 in the order of the calls, and the caller's JSON
 * refers to them by these numbers.
 */
#include "tools/pipeline/GltfFile.h"

#include "engine/io/Cipher.h"

namespace soma::test {

int GltfFile::Floats(std::string_view type, const std::vector<float>& values) {
    return Add(type, 5126, values.size(), std::as_bytes(std::span(values)));
}

int GltfFile::Joints(const std::vector<std::uint16_t>& values) {
    return Add("VEC4", 5123, values.size(), std::as_bytes(std::span(values)));
}

int GltfFile::Indices(const std::vector<std::uint16_t>& values) {
    return Add("SCALAR", 5123, values.size(), std::as_bytes(std::span(values)));
}

int GltfFile::Add(std::string_view type, int componentType, std::size_t components, std::span<const std::byte> bytes) {
    const int number = static_cast<int>(mViews.size());
    // The last digit gives the width: 18 floats of "VEC3" make a count of 6. "MAT4" ends in 4 but
    // holds 16, so it is asked for first.
    const int width = type == "SCALAR" ? 1 : type == "MAT4" ? 16 : type.back() - '0';
    // The offset is the buffer's size before this array goes in, so this must come before the loop
    // below.
    mViews.push_back(fmt::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{}}})", mBuffer.size(), bytes.size()));
    mAccessors.push_back(fmt::format(R"({{"bufferView":{},"componentType":{},"type":"{}","count":{}}})", number,
                                     componentType, type, components / width));
    for (const std::byte byte : bytes)
        mBuffer.push_back(std::to_integer<std::uint8_t>(byte));
    return number;
}

std::string GltfFile::Text(std::string_view members) const {
    return fmt::format(R"({{"asset":{{"version":"2.0"}},"scene":0,"buffers":[{{"byteLength":{},"uri":"{}"}}],
                          "bufferViews":[{}],"accessors":[{}],{}}})",
                       mBuffer.size(), DataUri("application/octet-stream", mBuffer), fmt::join(mViews, ","),
                       fmt::join(mAccessors, ","), members);
}

std::string GltfFile::DataUri(std::string_view mediaType, ByteView bytes) {
    return fmt::format("data:{};base64,{}", mediaType, cipher::ToBase64(bytes));
}

} // namespace soma::test
