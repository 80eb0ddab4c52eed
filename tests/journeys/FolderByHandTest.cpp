/*
 * Builds an encrypted model folder, opens it in the viewer and checks the names and text it shows.
 * Out appends binary values to a string; Square uses it for a mesh, and Bundle packs that mesh
 * with a template, a material and the model data. The test then encrypts the bundle, describes it
 * in a manifest, and encrypts the bundle's key and IV under a key derived from the manifest. Each
 * step needs the finished bytes of the one before, so the order is fixed.
 */
#include <bit>

#include "support/DocumentedKey.h"
#include "support/ViewerJourney.h"

namespace soma::test {
namespace {

/// The values and containers of docs/bundles.md, little-endian, written by hand.
class Out {
public:
    Out& U8(std::uint8_t value) {
        bytes += static_cast<char>(value);
        return *this;
    }
    // Lowest byte first, whatever the machine's own order: 0x01020304 is appended as 04 03 02 01.
    Out& U32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            U8(static_cast<std::uint8_t>(value >> shift));
        return *this;
    }
    Out& F32(float value) { return U32(std::bit_cast<std::uint32_t>(value)); }
    Out& F64(double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        // The low half goes first, so the two words together form one little-endian 64-bit value.
        return U32(static_cast<std::uint32_t>(bits)).U32(static_cast<std::uint32_t>(bits >> 32));
    }
    /// A count and then the bytes.
    Out& Text(std::string_view text) {
        // The count is in bytes, not characters: 方块 counts as 6 in UTF-8.
        U32(static_cast<std::uint32_t>(text.size()));
        bytes += text;
        return *this;
    }
    /// A value: a tag and its content.
    Out& Value(const Json& json) {
        // The tag tells a reader what follows: 1 false, 2 true, 4 a double, 5 text, 6 an array, 7
        // named members. True and false have no content beyond the tag. Arrays and members write a
        // count and then call Value again for each item, so nesting needs no end mark.
        if (const auto* flag = json.As<bool>())
            return U8(*flag ? 2 : 1);
        if (const auto* real = json.As<double>())
            return U8(4).F64(*real);
        if (const auto* text = json.As<std::string>())
            return U8(5).Text(*text);
        if (const auto* items = json.As<Json::Array>()) {
            U8(6).U32(static_cast<std::uint32_t>(items->size()));
            for (const Json& item : *items)
                Value(item);
            return *this;
        }
        // The pointer is used without a test, so whatever reaches this point must hold members; a
        // null value must not be passed in.
        const auto& members = *json.As<Json::Members>();
        U8(7).U32(static_cast<std::uint32_t>(members.size()));
        for (const auto& [name, value] : members)
            Text(name).Value(value);
        return *this;
    }

    std::string bytes;
};

// The common reflected CRC-32, one bit at a time: it starts from all ones and is inverted at the
// end. The text 123456789 gives 0xCBF43926.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

Json Xyz(double x, double y, double z) {
    return Json::Members{{"x", x}, {"y", y}, {"z", z}};
}

constexpr std::string_view BundlePath = "Bundles/Model_0123456789abcdef";

/// A square of two triangles, 3 units wide and facing -z, the camera.
std::string Square() {
    Out mesh;
    const float corners[][3] = {{-1.5f, -1.5f, 0}, {1.5f, -1.5f, 0}, {1.5f, 1.5f, 0}, {-1.5f, 1.5f, 0}};
    mesh.U32(4);
    for (const auto& corner : corners)
        mesh.F32(corner[0]).F32(corner[1]).F32(corner[2]);
    // No normals, tangents, texture coordinates, colours, skin or bind poses.
    for (int empty = 0; empty < 6; ++empty)
        mesh.U32(0);
    mesh.U32(6);
    // Both triangles share the diagonal from corner 0 to corner 2. Seen from -z with x to the
    // right and y up, each runs clockwise: lower left, upper right, lower right for the first.
    // Reversing the order would turn the face away.
    for (const std::uint32_t index : {0, 2, 1, 0, 3, 2})
        mesh.U32(index);
    // One sub-mesh with the full surface and no coarser level.
    mesh.U32(1).U32(1).U32(0).U32(6).F32(0);
    return mesh.bytes;
}

// The parts refer to each other by name: the Id Part0 matches the template's file name, and the
// renderer's mesh and material strings match the last two entries without their folder. Renaming
// one side alone breaks the link.
std::string Bundle() {
    const std::string folder = fmt::format("Assets/{}/", BundlePath);
    const Json modelAssets =
        Json::Members{{"ModelIdentifier", "Square"},
                      {"BundlePath", std::string(BundlePath)},
                      {"NameCN", "方块"},
                      {"NameEN", "Square"},
                      {"ModelType", "ANATOMY"},
                      {"InitDis", 8.0},
                      {"InitAngle", Xyz(0, 0, 0)},
                      {"Position", Xyz(0, 0, 0)},
                      {"ModelAssets", Json::Array{Json::Members{{"Id", "Part0"}, {"Index", "0"}}}}};
    const Json renderer = Json::Members{
        {"class", "MeshRenderer"},
        {"fields", Json::Members{{"mesh", "#Mesh0.mesh"}, {"materials", Json::Array{"#Material0.asset"}}}}};
    const Json face = Json::Members{
        {"fields", Json::Members{{"name", "Face"}, {"position", Xyz(0, 0, 0)}}},
        {"components", Json::Array{renderer, Json::Members{{"class", "MeshCollider"}, {"fields", Json::Members{}}}}},
        {"children", Json::Array{}}};
    const Json part = Json::Members{
        {"fields", Json::Members{{"name", "Part0"}}}, {"components", Json::Array{}}, {"children", Json::Array{face}}};
    const Json material = Json::Members{{"color", Json::Members{{"r", 0.8}, {"g", 0.35}, {"b", 0.3}, {"a", 1.0}}}};

    // The payload goes through Text, so it carries its own byte length, and binary content with
    // zero bytes is kept whole.
    const auto entry = [](Out& bundle, const std::string& path, std::uint8_t kind, const std::string& payload) {
        bundle.Text(path).U8(kind).Text(payload);
    };
    Out bundle;
    // Assigned directly, because these eight bytes stand at the start without a length before
    // them.
    bundle.bytes = "SOMABNDL";
    // The 4 is the number of entries below and must change with them.
    bundle.U32(1).U32(4);
    entry(bundle, folder + "ModelAssets.asset", 1, Out().Text("ModelAssetsInfo").Value(modelAssets).bytes);
    entry(bundle, folder + "Part0.template", 0, Out().Value(part).bytes);
    entry(bundle, folder + "#Mesh0.mesh", 2, Square());
    entry(bundle, folder + "#Material0.asset", 1, Out().Text("Material").Value(material).bytes);
    return bundle.bytes;
}

/// Every byte of a model folder as docs/model-folder.md and docs/bundles.md describe it, with the openssl program for
/// the ciphers and the digests, opened in the player.
TEST_F(ViewerJourney, AFolderMadeByHandFromTheDocumentsOpens) {
    // The folder holds what the viewer opens; the plain bundle, the plain keys and the openssl
    // output stay in scratch.
    const TempFolder folder, scratch;
    folder.Write("Config.dat", fmt::format(R"({{"Type":"ANATOMY","ModelIdentifier":"Square","IsInit":true,)"
                                           R"("BundlePath":"{}","NameCN":"方块","NameEN":"Square","Resume":""}})",
                                           BundlePath));
    // These tables are linked by identifier: the object Face has the ResumeId face, which finds
    // the entry holding the text checked at the end. This literal does not pass through fmt, so
    // its braces are single, unlike those of the config above.
    folder.Write("table_ModelRealtaionInfo.dat",
                 R"({"InfoList":[{"Id":"Face","NameCN":"面","NameEN":"Face","ResumeId":"face","ReleationIds":[]}]})");
    folder.Write("table_ModelExtensionInfo.dat",
                 R"({"InfoList":[{"Id":"face","NameCN":"面","NameEN":"Face","Type":"WORD","ThumbPath":"",)"
                 R"("videoPath":"","audioPath":"","Content":"正方形的一面。"}]})");

    // The bundle, in counter mode under a key and IV of our choice.
    const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
    const std::string plain = Bundle();
    scratch.Write("plain", plain);
    ASSERT_EQ(RunIn(scratch,
                    fmt::format("openssl enc -aes-128-ctr -K {} -iv {} -in plain -out stored", HexOf(key), HexOf(iv))),
              0);
    const std::string stored = scratch.Read("stored");
    const std::string file = "bundles.model_0123456789abcdef.bundle";
    folder.Write(file, stored);
    ASSERT_EQ(RunIn(scratch, "openssl dgst -md5 -r stored > md5"), 0);
    // With -r the digest comes first on the line, and an MD5 digest is 32 hexadecimal digits; the
    // file name after it is cut off.
    const std::string md5 = scratch.Read("md5").substr(0, 32);

    // The hash and the size describe the encrypted file, while the CRC is taken over the plain
    // bundle. Counter mode adds no padding, so both forms have the same length.
    const std::string manifest =
        fmt::format(R"({{"bundleInfos":[{{"name":"bundles/model_0123456789abcdef","variant":"","hash":"{}","crc":{},)"
                    R"("fileSize":{},"filename":"{}","encoding":"AES128_CTR_NONE","published":true,"dependencies":[],)"
                    R"("assets":["Assets/{}/Part0.template","Assets/{}/ModelAssets.asset"]}}],"defaultVariant":"",)"
                    R"("version":"1.0.0"}})",
                    md5, Crc32(plain), stored.size(), file, BundlePath, BundlePath);
    folder.Write("manifest.dat", manifest);
    // The manifest has no white space to drop.
    scratch.Write("keys", fmt::format(R"({{"BundleKey":"{}","BundleIV":"{}"}})", key, iv));
    // The key depends on the manifest's text, so any change to the manifest after this step would
    // leave the encoded keys unreadable. The -A option keeps the base64 on one line.
    ASSERT_EQ(RunIn(scratch, fmt::format("openssl enc -aes-128-ecb -K {} -base64 -A -in keys -out encode",
                                         HexOf(DocumentedFolderKey(manifest, scratch)))),
              0);
    folder.Write("encode", scratch.Read("encode"));

    Open(folder.Path());
    EXPECT_EQ(ShownIdentifier(), "Square");
    EXPECT_GT(ModelShare("square"), 0.05f);
    // The click on the square selects Face by its name in the template, and the click on the name
    // then brings up its text.
    Run("click Face \n settle");
    EXPECT_EQ(TextOf("NameCN"), "面\nFace");
    Run("click NameCN \n settle");
    EXPECT_THAT(TextOf("ContentTextArea"), testing::HasSubstr("正方形的一面。"));
}

} // namespace
} // namespace soma::test
