#include "engine/import/ModelFile.h"

#include <filesystem>
#include <sstream>

#include <assimp/MemoryIOWrapper.h>

#include "engine/core/Strings.h"
#include "engine/import/Model.h"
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

/// Whether a trimmed line of an OBJ or material file is a statement of that keyword.
bool IsStatement(std::string_view line, std::string_view keyword) {
    return line.starts_with(keyword) && line.size() > keyword.size() &&
           (line[keyword.size()] == ' ' || line[keyword.size()] == '\t');
}

/// Gives the second object of a name, and those after it, a mark and a number after the name. Spaces in a name are
/// marked too, since the importer would end the name at the first.
std::string MarkObjectNames(std::string_view text) {
    std::string marked;
    std::map<std::string, int, std::less<>> seen;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        const std::string_view trimmed = strings::Trim(line);
        if (IsStatement(trimmed, "o") && trimmed.size() > 2) {
            const std::string_view name = strings::Trim(trimmed.substr(2));
            const std::size_t nameStart = static_cast<std::size_t>(name.data() - line.data());
            std::string spelt(name);
            std::ranges::replace_if(spelt, [](char c) { return c == ' ' || c == '\t'; }, ModelFile::SpaceMark);
            if (const int count = ++seen[std::string(name)]; count > 1)
                spelt += fmt::format("{}{}", ModelFile::RepeatMark, count);
            marked += line.substr(0, nameStart);
            marked += spelt;
            marked += line.substr(nameStart + name.size());
        } else {
            marked += line;
        }
        if (end < text.size())
            marked += '\n';
        at = end + 1;
    }
    return marked;
}

/// The importer throws out a corner whose vertex is not in the file, and leaks the meshes it has made by then.
Result<> CheckCorners(std::string_view text) {
    std::vector<std::string_view> lines;
    std::int64_t vertices = 0;
    for (std::size_t at = 0; at < text.size(); at = std::min(text.find('\n', at), text.size()) + 1) {
        lines.push_back(strings::Trim(text.substr(at, std::min(text.find('\n', at), text.size()) - at)));
        vertices += IsStatement(lines.back(), "v");
    }
    std::int64_t before = 0;
    for (std::size_t number = 0; number < lines.size(); ++number) {
        const std::string_view line = lines[number];
        before += IsStatement(line, "v");
        if (!IsStatement(line, "f") && !IsStatement(line, "l") && !IsStatement(line, "p"))
            continue;
        std::istringstream corners{std::string(line.substr(2))};
        for (std::string corner; corners >> corner;) {
            const auto vertex = strings::Parse<std::int64_t>(corner.substr(0, corner.find('/')));
            if (vertex && *vertex > vertices)
                return Fail("line {} names the vertex {}, and the file has {}", number + 1, *vertex, vertices);
            if (vertex && -*vertex > before)
                return Fail("line {} names the vertex {}, and {} come before it", number + 1, *vertex, before);
        }
    }
    return {};
}

/// Statements before the first material belong to none, and the importer would follow a null material for a texture
/// among them.
std::string_view FromFirstMaterial(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = strings::Trim(text.substr(at, end - at));
        if (line == "newmtl" || IsStatement(line, "newmtl"))
            return text.substr(at);
        at = end + 1;
    }
    return {};
}

/// A stream that owns a copy of `text`.
Assimp::IOStream* StreamOf(std::string_view text) {
    auto* bytes = new std::uint8_t[text.size()];
    std::ranges::copy(text, bytes);
    return new Assimp::MemoryIOStream(bytes, text.size(), true);
}

} // namespace

Result<std::unique_ptr<ModelFile>> ModelFile::Load(const std::string& path) {
    const std::string extension = strings::Lower(paths::Extension(path));
    auto file = std::make_unique<ModelFile>();
    file->mPath = path;
    file->mFolder = paths::Parent(Files::Absolute(path));
    if (extension != ".obj" && extension != ".gltf" && extension != ".glb")
        return file;
    const auto bytes = Files::Read(path);
    if (!bytes)
        return Fail(bytes);
    if (extension == ".glb" && IsGltf1Binary(*bytes))
        return Fail("{} is a glTF 1.0 binary, which is not read: save it as glTF 2.0", path);
    if (extension != ".glb" && IsUtf16(*bytes))
        return Fail("{} is UTF-16 text, whose encoding cannot be read: save it as UTF-8", path);
    if (extension == ".obj") {
        if (const auto checked = CheckCorners(AsText(*bytes)); !checked)
            return Fail("cannot read {}: {}", path, checked.error());
        file->mText = MarkObjectNames(AsText(*bytes));
        return file;
    }
    auto outline = GltfOutline::Read(*bytes);
    if (!outline)
        return Fail("cannot read {}: {}", path, outline.error());
    if (outline->depth > Model::MostDepth)
        return Fail("cannot read {}: its nodes are nested {} deep, and a model may have {} levels at most", path,
                    outline->depth, Model::MostDepth);
    file->mOutline = std::move(*outline);
    return file;
}

std::string ModelFile::NameInFile(std::string_view name) {
    std::string spelt(name.substr(0, name.find(RepeatMark)));
    std::ranges::replace(spelt, SpaceMark, ' ');
    return spelt;
}

/// A stream that the file system knows of until it is closed or deleted, which the importer does either way.
class ModelFile::Stream : public Assimp::IOStream {
public:
    Stream(ModelFile& owner, Assimp::IOStream* inner) : mOwner(owner), mInner(inner) { owner.mOpen.insert(this); }
    Stream(const Stream&) = delete;
    ~Stream() override { mOwner.mOpen.erase(this); }

    std::size_t Read(void* buffer, std::size_t size, std::size_t count) override {
        return mInner->Read(buffer, size, count);
    }
    std::size_t Write(const void* buffer, std::size_t size, std::size_t count) override {
        return mInner->Write(buffer, size, count);
    }
    aiReturn Seek(std::size_t offset, aiOrigin origin) override { return mInner->Seek(offset, origin); }
    std::size_t Tell() const override { return mInner->Tell(); }
    std::size_t FileSize() const override { return mInner->FileSize(); }
    void Flush() override { mInner->Flush(); }

private:
    ModelFile& mOwner;
    std::unique_ptr<Assimp::IOStream> mInner;
};

ModelFile::~ModelFile() {
    while (!mOpen.empty())
        delete *mOpen.begin();
}

Assimp::IOStream* ModelFile::Tracked(Assimp::IOStream* stream) {
    return stream ? new Stream(*this, stream) : nullptr;
}

bool ModelFile::MayOpen(const std::string& file) const {
    return Files::LeadsWithin(mFolder, Files::Absolute(file));
}

bool ModelFile::Exists(const char* file) const {
    return file == mPath || (MayOpen(file) && DefaultIOSystem::Exists(file));
}

/// Of an OBJ file, only material files are opened.
Assimp::IOStream* ModelFile::OpenAllowed(const char* file, const char* mode) {
    if (mText.empty())
        return DefaultIOSystem::Open(file, mode);
    const auto bytes = Files::Read(file);
    return bytes ? StreamOf(FromFirstMaterial(AsText(*bytes))) : nullptr;
}

Assimp::IOStream* ModelFile::Open(const char* file, const char* mode) {
    if (file == mPath)
        return Tracked(mText.empty() ? DefaultIOSystem::Open(file, mode)
                                     : new Assimp::MemoryIOStream(reinterpret_cast<const std::uint8_t*>(mText.data()),
                                                                  mText.size()));
    const bool allowed = MayOpen(file);
    Assimp::IOStream* stream = allowed ? Tracked(OpenAllowed(file, mode)) : nullptr;
    // When the material file that an OBJ names cannot be read, the importer looks for one named after the model.
    const bool isFallback = !mText.empty() && file == mPath.substr(0, mPath.size() - 3) + "mtl";
    if (!stream && !(allowed && isFallback)) {
        const std::string name =
            paths::IsRooted(file) && !paths::IsWithin(mFolder, file)
                ? std::string(file)
                : std::filesystem::path(Files::Absolute(file)).lexically_relative(mFolder).string();
        // The importer may ask for a file more than once.
        if (std::ranges::find(mMissed, name, &Missed::name) == mMissed.end())
            mMissed.push_back({name, !allowed});
    }
    return stream;
}

} // namespace soma::import
