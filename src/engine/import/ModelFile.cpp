#include "engine/import/ModelFile.h"

#include <assimp/MemoryIOWrapper.h>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace soma::import {
namespace {

bool IsUtf16(ByteView start) {
    const bool hasMark =
        start.size() >= 2 && ((start[0] == 0xff && start[1] == 0xfe) || (start[0] == 0xfe && start[1] == 0xff));
    // Text in UTF-16 without a mark still has a zero in every other byte.
    const ByteView head = start.first(std::min<std::size_t>(start.size(), 64));
    return hasMark || std::ranges::find(head, 0) != head.end();
}

bool IsGltf1Binary(ByteView start) {
    return start.size() >= 8 && AsText(start.first(4)) == "glTF" && start[4] == 1 && start[5] == 0 && start[6] == 0 &&
           start[7] == 0;
}

/// Gives the second object of a name, and those after it, a mark and a number after the name.
std::string MarkRepeatedObjects(std::string_view text) {
    std::string marked;
    std::map<std::string, int, std::less<>> seen;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        marked += line;
        const std::string_view trimmed = strings::Trim(line);
        if (trimmed.size() > 2 && trimmed[0] == 'o' && (trimmed[1] == ' ' || trimmed[1] == '\t')) {
            const std::string_view rest = strings::Trim(trimmed.substr(2));
            const std::string_view name = rest.substr(0, rest.find_first_of(" \t"));
            const std::size_t nameEnd = static_cast<std::size_t>(name.data() + name.size() - line.data());
            if (const int count = ++seen[std::string(name)]; count > 1)
                marked.insert(marked.size() - line.size() + nameEnd, fmt::format("{}{}", ModelFile::RepeatMark, count));
        }
        if (end < text.size())
            marked += '\n';
        at = end + 1;
    }
    return marked;
}

} // namespace

Result<std::unique_ptr<ModelFile>> ModelFile::Load(const std::string& path) {
    const std::string extension = strings::Lower(paths::Extension(path));
    auto file = std::make_unique<ModelFile>();
    file->mPath = path;
    if (extension != ".obj" && extension != ".gltf" && extension != ".glb")
        return file;
    const auto bytes = Files::Read(path);
    if (!bytes)
        return Fail(bytes);
    if (extension == ".glb" && IsGltf1Binary(*bytes))
        return Fail("{} is a glTF 1.0 binary, which is not read: save it as glTF 2.0", path);
    if (extension != ".glb" && IsUtf16(*bytes))
        return Fail("{} is UTF-16 text, whose encoding cannot be read: save it as UTF-8", path);
    if (extension == ".obj")
        file->mText = MarkRepeatedObjects(AsText(*bytes));
    return file;
}

Assimp::IOStream* ModelFile::Open(const char* file, const char* mode) {
    if (mText.empty() || file != mPath)
        return DefaultIOSystem::Open(file, mode);
    return new Assimp::MemoryIOStream(reinterpret_cast<const std::uint8_t*>(mText.data()), mText.size());
}

} // namespace soma::import
