/*
 * Converts JSON values and meshes to the binary form inside bundles and back. A JSON value is a
 * Tag followed by its content, and Write and Read call themselves for nested values with a level
 * that starts at 0. Both check the same limits, so data that could not be read again already fails
 * when written. Each change to one direction needs its match in the other.
 */
#include "engine/assets/format/BundleFormat.h"

#include <algorithm>

#include "engine/render/MeshData.h"

namespace soma::bundle_format {
namespace {

// Stored as its number, from Null as 0 to Floats as 8, so a new kind belongs at the end.
enum class Tag : std::uint8_t { Null, False, True, Integer, Real, Text, Array, Members, Floats };

/// Each level of a template's hierarchy takes two.
constexpr int MostLevels = 512;
// As Floats, 16 numbers take 64 bytes after the count; as separate Reals, with a tag and eight
// bytes each, they take 144.
constexpr std::size_t LeastFloats = 16;

// Level 512 still passes and 513 throws. This bounds the recursion, also for a damaged file.
void CheckLevel(int level) {
    if (level > MostLevels)
        throw FormatError("nested too deeply");
}

template <class Real>
double Finite(Real number) {
    if (!std::isfinite(number))
        throw FormatError("a number is not finite");
    return number;
}

// NaN fails the comparison and so does 1e300, which is too large for a float. Either one sends the
// whole list to the general form, where NaN is then refused by Finite.
bool FitsFloat(const Json& json) {
    const auto* real = json.As<double>();
    return real && std::abs(*real) <= std::numeric_limits<float>::max();
}

void Write(ByteWriter& writer, const Json& json, int level);

void WriteItems(ByteWriter& writer, const Json::Array& items, int level) {
    // Floats lose precision: 0.1 in such a list comes back as about 0.1000000015, while in a
    // shorter list it stays exact.
    const bool asFloats = items.size() >= LeastFloats && std::ranges::all_of(items, FitsFloat);
    writer.Write(asFloats ? Tag::Floats : Tag::Array);
    writer.WriteCount(items.size());
    for (const Json& item : items) {
        if (asFloats)
            writer.Write(static_cast<float>(*item.As<double>()));
        else
            Write(writer, item, level + 1);
    }
}

void Write(ByteWriter& writer, const Json& json, int level) {
    CheckLevel(level);
    if (const auto* flag = json.As<bool>()) {
        writer.Write(*flag ? Tag::True : Tag::False);
    } else if (const auto* integer = json.As<std::int64_t>()) {
        writer.Write(Tag::Integer);
        writer.Write(*integer);
    } else if (const auto* real = json.As<double>()) {
        writer.Write(Tag::Real);
        writer.Write(Finite(*real));
    } else if (const auto* text = json.As<std::string>()) {
        writer.Write(Tag::Text);
        writer.WriteArray(*text);
    } else if (const auto* items = json.As<Json::Array>()) {
        WriteItems(writer, *items, level);
    } else if (const auto* members = json.As<Json::Members>()) {
        writer.Write(Tag::Members);
        writer.WriteCount(members->size());
        for (const auto& [name, value] : *members) {
            writer.WriteArray(name);
            Write(writer, value, level + 1);
        }
    } else {
        writer.Write(Tag::Null);
    }
}

Json Read(ByteReader& reader, int level);

// The lists grow as they are read. Trusting the counts would let every level of a damaged file reserve its whole size.
Json ReadItems(ByteReader& reader, int level) {
    Json::Array items;
    for (std::size_t left = reader.ReadCount(); left > 0; --left)
        items.push_back(Read(reader, level + 1));
    return items;
}

Json ReadMembers(ByteReader& reader, int level) {
    Json::Members members;
    for (std::size_t left = reader.ReadCount(); left > 0; --left) {
        // Read in a statement of its own, since the order in which arguments are evaluated is not
        // fixed and the value could be read before its name.
        std::string name = reader.ReadText();
        members.emplace_back(std::move(name), Read(reader, level + 1));
    }
    return members;
}

Json ReadFloats(ByteReader& reader) {
    // Sized at once, unlike the other lists: floats do not nest, so the reservation cannot repeat
    // at each level.
    Json::Array items(reader.ReadCount(sizeof(float)));
    for (Json& item : items)
        item = Finite(reader.Read<float>());
    return items;
}

Json Read(ByteReader& reader, int level) {
    CheckLevel(level);
    switch (reader.Read<Tag>()) {
    case Tag::Null:
        return {};
    case Tag::False:
        return false;
    case Tag::True:
        return true;
    case Tag::Integer:
        return reader.Read<std::int64_t>();
    case Tag::Real:
        return Finite(reader.Read<double>());
    case Tag::Text:
        return reader.ReadText();
    case Tag::Array:
        return ReadItems(reader, level);
    case Tag::Members:
        return ReadMembers(reader, level);
    case Tag::Floats:
        return ReadFloats(reader);
    }
    // Reached when the byte read is none of the tags, as in a damaged file.
    throw FormatError("an unknown kind of value");
}

/// In the order they are stored.
auto ArraysOf(auto& mesh) {
    // Writing and reading both go through this list, so an array added here is handled in both
    // directions. Changing the order changes the format.
    return std::tie(mesh.positions, mesh.normals, mesh.tangents, mesh.uvs, mesh.colors, mesh.skin, mesh.bindPoses,
                    mesh.indices);
}

// Lets the vector decide the element type, which ReadArray cannot deduce by itself.
template <class T>
void ReadInto(ByteReader& reader, std::vector<T>& items) {
    items = reader.ReadArray<T>();
}

} // namespace

void WriteJson(ByteWriter& writer, const Json& json) {
    Write(writer, json, 0);
}

Json ReadJson(ByteReader& reader) {
    return Read(reader, 0);
}

void WriteMesh(ByteWriter& writer, const MeshData& mesh) {
    // The fold over the comma operator runs from left to right, which keeps the arrays in their
    // stored order.
    std::apply([&](const auto&... arrays) { (writer.WriteArray(arrays), ...); }, ArraysOf(mesh));
    writer.WriteCount(mesh.subMeshes.size());
    for (const SubMesh& subMesh : mesh.subMeshes)
        writer.WriteArray(subMesh.levels);
}

MeshData ReadMesh(ByteReader& reader) {
    MeshData mesh;
    std::apply([&](auto&... arrays) { (ReadInto(reader, arrays), ...); }, ArraysOf(mesh));
    mesh.subMeshes.resize(reader.ReadCount(sizeof(std::uint32_t)));
    for (SubMesh& subMesh : mesh.subMeshes)
        ReadInto(reader, subMesh.levels);
    return mesh;
}

} // namespace soma::bundle_format
