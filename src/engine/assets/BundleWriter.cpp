/*
 * Collects assets as finished binary entries and joins them into one container. The public methods
 * each give Add a function that writes the payload of their kind. Add reports nothing to its
 * caller: it stores a problem, which Finish returns instead of a file.
 */
#include "engine/assets/BundleWriter.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/format/BundleFormat.h"
#include "engine/render/Mesh.h"

namespace soma {

void BundleWriter::AddTemplate(std::string path, const TemplateObject& root) {
    Add(std::move(path), EntryKind::Template,
        [&](ByteWriter& writer) { bundle_format::WriteJson(writer, Codec<TemplateObject>::Write(root)); });
}

void BundleWriter::AddData(std::string path, std::string_view className, const Json& fields) {
    // The class name goes ahead of the fields, and a reader has to take them in this order.
    Add(std::move(path), EntryKind::Data, [&](ByteWriter& writer) {
        writer.WriteArray(className);
        bundle_format::WriteJson(writer, fields);
    });
}

void BundleWriter::AddMesh(std::string path, const Mesh& mesh) {
    Add(std::move(path), EntryKind::Mesh, [&](ByteWriter& writer) { bundle_format::WriteMesh(writer, mesh.Data()); });
}

void BundleWriter::AddPicture(std::string path, ByteView file, gl::Filter filter, gl::Wrap wrap) {
    Add(std::move(path), EntryKind::Picture, [&](ByteWriter& writer) {
        writer.Write(filter);
        writer.Write(wrap);
        writer.WriteArray(file);
    });
}

void BundleWriter::AddFile(std::string path, ByteView file) {
    Add(std::move(path), EntryKind::File, [&](ByteWriter& writer) { writer.WriteArray(file); });
}

bool BundleWriter::Contains(std::string_view path) const {
    return mKeys.contains(asset_path::Key(path));
}

Result<Bytes> BundleWriter::Finish() const {
    if (!mProblem.empty())
        return Fail("{}", mProblem);
    ByteWriter file;
    file.Append(bundle_format::Signature.data(), bundle_format::Signature.size());
    file.Write(bundle_format::Version);
    // The count stands before the entries, which follow in the order they were added.
    file.WriteCount(mEntries.size());
    // Sums the sizes first, so that the buffer grows once rather than with each entry.
    std::size_t size = file.bytes.size();
    for (const Bytes& entry : mEntries)
        size += entry.size();
    file.bytes.reserve(size);
    for (const Bytes& entry : mEntries)
        file.Append(entry.data(), entry.size());
    // A member of a local is not moved implicitly, so without the move the whole file would be
    // copied.
    return std::move(file.bytes);
}

void BundleWriter::Add(std::string path, EntryKind kind, const std::function<void(ByteWriter&)>& write) {
    try {
        if (!mKeys.insert(asset_path::Key(path)).second)
            throw FormatError("the path is used twice");
        // The payload is completed first, so it can go into the entry as one array. An exception
        // from the write leaves no partial entry behind.
        ByteWriter payload;
        write(payload);
        ByteWriter entry;
        entry.WriteArray(path);
        entry.Write(kind);
        entry.WriteArray(payload.bytes);
        mEntries.push_back(std::move(entry.bytes));
        if (asset_path::IsListed(path))
            mListed.push_back(std::move(path));
    } catch (const FormatError& error) {
        // A later problem replaces an earlier one. The path is still whole here, as it is moved
        // only in the last step.
        mProblem = fmt::format("cannot pack \"{}\": {}", path, error.what());
    }
}

} // namespace soma
