// A model file as soma-pack reads it, through the importer and every check around it. An input is the file's kind
// ("obj", "gltf" or "glb"), the file, and a file beside it, "side.mtl" for OBJ and "side.bin" for glTF, joined as
// `Join` does.

#include "engine/import/ModelImport.h"
#include "engine/io/Cipher.h"
#include "engine/io/Files.h"
#include "fuzz/Engine.h"
#include "fuzz/Fuzz.h"

namespace soma::fuzz {
namespace {

/// Two triangles in 36 bytes of floats and 12 of indices, with a buffer named `uri`.
std::string Square(std::string_view uri) {
    return fmt::format(R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[0]}}],
        "nodes":[{{"name":"Left Femur","mesh":0,"children":[1]}},{{"name":"Cap"}}],
        "meshes":[{{"name":"Sheet","primitives":[{{"attributes":{{"POSITION":0}},"indices":1}}]}}],
        "animations":[{{"name":"Still","samplers":[],"channels":[]}}],
        "buffers":[{{"byteLength":48,"uri":"{}"}}],
        "bufferViews":[{{"buffer":0,"byteLength":36}},{{"buffer":0,"byteOffset":36,"byteLength":12}}],
        "accessors":[{{"bufferView":0,"componentType":5126,"type":"VEC3","count":3,"min":[0,0,0],"max":[1,1,0]}},
                     {{"bufferView":1,"componentType":5125,"type":"SCALAR","count":3}}]}})",
                       uri);
}

std::string SquareBytes() {
    const std::vector<float> positions{0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::vector<std::uint32_t> indices{0, 1, 2};
    std::string bytes(reinterpret_cast<const char*>(positions.data()), positions.size() * sizeof(float));
    bytes.append(reinterpret_cast<const char*>(indices.data()), indices.size() * sizeof(std::uint32_t));
    return bytes;
}

std::string Binary(std::string json, const std::string& body) {
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    return "glTF" + word(2) + word(12 + 8 + json.size() + 8 + body.size()) + word(json.size()) + "JSON" + json +
           word(body.size()) + std::string("BIN\0", 4) + body;
}

} // namespace

std::vector<Bytes> Seeds() {
    const std::string square = SquareBytes();
    return {Join({"obj", "mtllib side.mtl\no Left Femur\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl bone\nf 1 2 3\n",
                  "newmtl bone\nKd 1 0.9 0.8\n"}),
            Join({"gltf", Square("side.bin"), square}),
            Join({"gltf", Square("data:application/octet-stream;base64," + cipher::ToBase64(AsBytes(square))), ""}),
            Join({"glb", Binary(Square("").replace(Square("").find(R"(,"uri":"")"), 9, ""), square), ""})};
}

void Run(ByteView input) {
    const std::vector<std::string_view> files = Split(input, 3);
    const std::string kind(files[0]);
    if (kind != "obj" && kind != "gltf" && kind != "glb")
        return;
    const std::string folder = paths::Join(Scratch(), "model");
    std::ignore = Files::RemoveAll(folder);
    const std::string model = paths::Join(folder, "model." + kind);
    if (!Files::Write(model, files[1], Files::Parents::Create) ||
        !Files::Write(paths::Join(folder, kind == "obj" ? "side.mtl" : "side.bin"), files[2]))
        return;
    std::ignore = ImportModel(model);
}

} // namespace soma::fuzz
