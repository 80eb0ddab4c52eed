/*
 * Works out the node depth and the triangle counts of a glTF file from its JSON alone, without
 * decoding any geometry. A binary first passes a walk over its chunks, which yields a view of the
 * JSON inside the file's own bytes; any other file is taken as JSON text whole. The parsed tree is
 * then read twice, for the nodes and for the primitives. Broken framing or syntax gives a failure,
 * while a member that is missing or of the wrong type merely counts as absent. The outline copies
 * what it keeps, so it needs neither the bytes nor the tree afterwards.
 */
#include "engine/import/GltfOutline.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace soma::import {
namespace {

constexpr std::uint32_t JsonChunk = 0x4e4f534a;
constexpr std::size_t HeaderBytes = 12, ChunkHeaderBytes = 8;
constexpr std::int64_t Triangles = 4;

// Copies the bytes because `at` need not be aligned. It checks no bounds: the caller must know
// that four bytes lie there.
std::uint32_t Word(ByteView bytes, std::size_t at) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    return word;
}

/// The JSON of a binary, once its header and every chunk have been held to the file's size.
Result<std::string_view> JsonOfBinary(ByteView file) {
    if (file.size() < HeaderBytes + ChunkHeaderBytes)
        return Fail("it is too short for a glTF binary");
    // Held in 64 bits, as the chunk sizes are, so that adding a 32-bit size to an offset cannot
    // wrap round.
    const std::uint64_t length = Word(file, 8);
    if (length > file.size())
        return Fail("its header claims {} bytes, and the file has {}", length, file.size());
    if (length < HeaderBytes + ChunkHeaderBytes)
        return Fail("its header claims {} bytes, too few for its JSON", length);
    // `at` never passes `length`, so the subtractions below cannot go under zero. With a length of
    // 100, a first chunk of 80 bytes ends exactly at 12 + 8 + 80 = 100 and passes; one of 81 is
    // refused.
    for (std::uint64_t at = HeaderBytes; at < length;) {
        if (length - at < ChunkHeaderBytes)
            return Fail("a chunk at byte {} is cut off", at);
        const std::uint64_t chunk = Word(file, at);
        if (chunk > length - at - ChunkHeaderBytes)
            return Fail("a chunk at byte {} claims {} bytes, and {} follow", at, chunk, length - at - ChunkHeaderBytes);
        at += ChunkHeaderBytes + chunk;
    }
    // The least length allowed above makes the loop run at least once, so the first chunk's header
    // and size are already checked here and the view below stays inside the file.
    if (Word(file, HeaderBytes + 4) != JsonChunk)
        return Fail("its first chunk is not JSON");
    return AsText(file.subspan(HeaderBytes + ChunkHeaderBytes, Word(file, HeaderBytes)));
}

// Gives a reference into `json`, which must outlive it, or to one shared empty array, so callers
// can loop without a check.
const Json::Array& ArrayIn(const Json& json, std::string_view name) {
    static const Json::Array none;
    const Json* member = json.Find(name);
    const auto* items = member ? member->As<Json::Array>() : nullptr;
    return items ? *items : none;
}

std::optional<std::int64_t> IntegerIn(const Json& json, std::string_view name) {
    const Json* member = json.Find(name);
    const auto* integer = member ? member->As<std::int64_t>() : nullptr;
    return integer ? std::optional(*integer) : std::nullopt;
}

/// The longest path down, walked without recursion. A node that is met again on its own path closes a loop, which
/// the importer refuses on its own; it adds nothing here.
int DepthOf(const Json::Array& nodes) {
    enum class Seen : std::uint8_t { No, OnPath, Done };
    std::vector<Seen> seen(nodes.size(), Seen::No);
    std::vector<int> height(nodes.size(), 0);
    const auto childrenOf = [&](std::size_t node) { return ArrayIn(nodes[node], "children"); };
    const auto childAt = [&](const Json& child) -> std::optional<std::size_t> {
        const auto* index = child.As<std::int64_t>();
        return index && *index >= 0 && std::cmp_less(*index, nodes.size()) ? std::optional<std::size_t>(*index)
                                                                           : std::nullopt;
    };
    int deepest = 0;
    // Any node may be a start, not just a root. One reached first from below keeps its height, and
    // its parent builds on that later: for 0 → 1 → 2 the heights are 3, 2 and 1.
    for (std::size_t start = 0; start < nodes.size(); ++start) {
        if (seen[start] != Seen::No)
            continue;
        // Each entry is a node and the number of its children already walked.
        std::vector<std::pair<std::size_t, std::size_t>> path{{start, 0}};
        seen[start] = Seen::OnPath;
        while (!path.empty()) {
            auto& [node, next] = path.back();
            const Json::Array& children = childrenOf(node);
            if (next < children.size()) {
                const auto child = childAt(children[next++]);
                if (child && seen[*child] == Seen::No) {
                    seen[*child] = Seen::OnPath;
                    path.emplace_back(*child, 0);
                }
                // The push may have moved the path's storage, so `node` and `next` must be bound
                // anew before they are used again.
                continue;
            }
            // By now each valid child is done, or still on the path because it closes a loop.
            int tallest = 0;
            for (const Json& child : children)
                if (const auto index = childAt(child); index && seen[*index] == Seen::Done)
                    tallest = std::max(tallest, height[*index]);
            height[node] = tallest + 1;
            seen[node] = Seen::Done;
            deepest = std::max(deepest, height[node]);
            path.pop_back();
        }
    }
    return deepest;
}

std::vector<GltfOutline::Triangles> PrimitivesOf(const Json& gltf) {
    const Json::Array& accessors = ArrayIn(gltf, "accessors");
    std::vector<GltfOutline::Triangles> primitives;
    for (int number = 0; const Json& mesh : ArrayIn(gltf, "meshes")) {
        const Json* name = mesh.Find("name");
        const auto* text = name ? name->As<std::string>() : nullptr;
        const std::string shown = text && !text->empty() ? *text : fmt::format("mesh {}", number);
        for (const Json& primitive : ArrayIn(mesh, "primitives")) {
            const auto indices = IntegerIn(primitive, "indices");
            const bool isList = IntegerIn(primitive, "mode").value_or(Triangles) == Triangles;
            const auto count = indices && *indices >= 0 && std::cmp_less(*indices, accessors.size())
                                   ? IntegerIn(accessors[*indices], "count")
                                   : std::nullopt;
            // A primitive that cannot be checked still gets its entry, since leaving it out would
            // shift those after it against the importer's meshes. A count of 36 indices gives 12
            // triangles.
            primitives.push_back({shown, isList && count && *count > 0 ? static_cast<std::size_t>(*count / 3) : 0});
        }
        ++number;
    }
    return primitives;
}

} // namespace

Result<GltfOutline> GltfOutline::Read(ByteView file) {
    const bool isBinary = AsText(file).starts_with("glTF");
    const auto text = isBinary ? JsonOfBinary(file) : Result<std::string_view>(AsText(file));
    if (!text)
        return Fail(text);
    // A binary whose JSON chunk has zero bytes passes the framing checks and ends here.
    if (strings::Trim(*text).empty())
        return Fail("its JSON is empty");
    if (text->starts_with("\xef\xbb\xbf"))
        return Fail("its JSON begins with a byte-order mark, which glTF does not allow");
    const auto gltf = Json::Parse(*text);
    if (!gltf) {
        // "not valid JSON at line 2, column 5", or "not valid JSON: a number too large at ..."
        const std::string_view why = std::string_view(gltf.error()).substr(std::string_view("not valid JSON").size());
        return Fail("its JSON is broken{}", why);
    }
    return GltfOutline{.depth = DepthOf(ArrayIn(*gltf, "nodes")), .primitives = PrimitivesOf(*gltf)};
}

} // namespace soma::import
