/*
 * Writes broken, oversized and linked model files into a temporary folder, runs soma-pack on them
 * through the shell, and checks its exit code, its error stream and what is left on disk. The free
 * functions make the contents of the files, and the fixture runs the program. Each run overwrites
 * the file that holds the error stream, so Errors tells of the latest Run alone. A refused model
 * gives exit code 1 and one line; a model that packs without some of its data gives 0 and
 * warnings.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/core/Strings.h"
#include "engine/import/Model.h"
#include "engine/io/Folders.h"
#include "support/TempFolder.h"
#include "tools/pipeline/GltfFile.h"

// Model files and folders from outside, as soma-pack meets them: what it may read, how much, and what it tells.
namespace soma::test {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

/// One triangle's corners as floats, and its indices as unsigned 32-bit numbers, in one buffer of 48 bytes.
std::string TriangleBytes() {
    const std::vector<float> positions{0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::vector<std::uint32_t> indices{0, 1, 2};
    std::string bytes(reinterpret_cast<const char*>(positions.data()), positions.size() * sizeof(float));
    // The indices follow the 36 bytes of positions directly, which is the offset that TriangleGltf
    // gives for its second view.
    return bytes.append(reinterpret_cast<const char*>(indices.data()), indices.size() * sizeof(std::uint32_t));
}

/// A glTF file whose one mesh reads its buffer from `uri`.
std::string TriangleGltf(std::string_view uri) {
    // The lengths describe TriangleBytes: 36 bytes for three corners of three floats, then 12 for
    // three 32-bit indices. The uri goes into the JSON unescaped, so it must hold no quote or
    // backslash.
    return fmt::format(R"({{"asset":{{"version":"2.0"}},"scenes":[{{"nodes":[0]}}],"nodes":[{{"name":"Tip","mesh":0}}],
        "meshes":[{{"primitives":[{{"attributes":{{"POSITION":0}},"indices":1}}]}}],
        "buffers":[{{"byteLength":48,"uri":"{}"}}],
        "bufferViews":[{{"buffer":0,"byteLength":36}},{{"buffer":0,"byteOffset":36,"byteLength":12}}],
        "accessors":[{{"bufferView":0,"componentType":5126,"type":"VEC3","count":3,"min":[0,0,0],"max":[1,1,0]}},
                     {{"bufferView":1,"componentType":5125,"type":"SCALAR","count":3}}]}})",
                       uri);
}

/// Nodes each the only child of the one before.
std::string Chain(int depth) {
    std::string nodes;
    // All nodes lie in one flat list and name their child by number. A depth of 3 gives node 0
    // with child 1, node 1 with child 2, and the tip, which alone has the mesh. A depth of 1 gives
    // the tip alone.
    for (int node = 0; node + 1 < depth; ++node)
        nodes += fmt::format(R"({{"children":[{}]}},)", node + 1);
    GltfFile file;
    file.Floats("VEC3", {0, 0, 0, 1, 0, 0, 0, 1, 0});
    return file.Text(fmt::format(R"("scenes":[{{"nodes":[0]}}],"nodes":[{}{{"name":"Tip","mesh":0}}],
        "meshes":[{{"primitives":[{{"attributes":{{"POSITION":0}}}}]}}])",
                                 nodes));
}

/// The same in FBX, whose importer is not told the depth before it reads.
std::string FbxChain(int depth) {
    // FBX marks the last corner of a polygon by storing its complement, so -3 stands for vertex 2
    // and closes the triangle.
    std::string objects = R"(Geometry: 1, "Geometry::", "Mesh" {
        Vertices: *9 { a: 0,0,0,100,0,0,0,0,100 }
        PolygonVertexIndex: *3 { a: 0,1,-3 }
    })";
    // The geometry has the id 1 and the models have 2 to depth + 1, so this hangs the mesh on the
    // deepest model.
    std::string connections = fmt::format("C: \"OO\",1,{}\n", depth + 1);
    for (int node = 0; node < depth; ++node) {
        objects += fmt::format("\nModel: {}, \"Model::Level{}\", \"Mesh\" {{ Version: 232 }}", node + 2, node);
        // A connection names the child, then its parent, and 0 is the root of the scene. For a
        // depth of 3 these are 2 under 0, 3 under 2 and 4 under 3.
        connections += fmt::format("C: \"OO\",{},{}\n", node + 2, node == 0 ? 0 : node + 1);
    }
    return fmt::format("; FBX 7.4.0 project file\nFBXHeaderExtension: {{ FBXVersion: 7400 }}\nObjects: {{\n{}\n}}\n"
                       "Connections: {{\n{}}}\n",
                       objects, connections);
}

std::string Word(std::uint32_t value) {
    // The length is given, so zero bytes are kept. The bytes come in the machine's own order,
    // which must be little-endian to suit a binary glTF file.
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

class PackInput : public testing::Test {
protected:
    /// In the temporary folder. Gives the exit code.
    int Run(std::string_view arguments) {
        // The program starts inside the temporary folder, so that arguments and messages can use
        // short relative names. The shell splits the arguments at spaces.
        const auto command =
            fmt::format("cd '{}' && '{}/soma-pack' {} >output 2>errors", temp.Path(), Folders::Executable(), arguments);
        // std::system gives a wait status, in which an exit code of 1 is stored as 256.
        return WEXITSTATUS(std::system(command.c_str()));
    }
    std::string Errors() const { return temp.Read("errors"); }

    /// Packing `model` into a new folder fails in one line that holds `told`, and leaves no folder.
    void ExpectRefused(std::string_view model, std::string_view told) {
        // "out" must not exist before this call, or the last check would fail on the older folder.
        // Tests that also pack with success use another folder name for that, or do not call this.
        EXPECT_EQ(Run(fmt::format("{} out", model)), 1);
        // The expression must match the whole text, so a second line or an empty message fails
        // here.
        EXPECT_THAT(Errors(), MatchesRegex("soma-pack: [^\n]+\n"));
        EXPECT_THAT(Errors(), HasSubstr(told));
        EXPECT_FALSE(Files::Exists(temp / "out"));
    }

    TempFolder temp;
};

// The limit is tried from both sides: a chain of MostDepth nodes packs, and one node more is
// refused. The chain of 20000 shows that great depth ends in a message too, not in a crash.
TEST_F(PackInput, ANestedTreeIsRefusedBeforeTheImporterWalksIt) {
    for (const auto& [depth, code] :
         std::vector<std::pair<int, int>>{{Model::MostDepth, 0}, {Model::MostDepth + 1, 1}, {20000, 1}}) {
        SCOPED_TRACE(depth);
        temp.Write("deep.gltf", Chain(depth));
        if (code == 0)
            EXPECT_EQ(Run("deep.gltf packed"), 0) << Errors();
        else
            ExpectRefused("deep.gltf", fmt::format("cannot read deep.gltf: its nodes are nested {} deep", depth));
    }
    temp.Write("deep.fbx", FbxChain(20000));
    // The message for glTF gives the real depth, and this one gives just the limit.
    ExpectRefused("deep.fbx", "cannot use deep.fbx: its nodes are nested more than 250 deep");
}

TEST_F(PackInput, ABinarysSizesAreHeldToTheFileBeforeAnythingIsAllocated) {
    // The text is 27 characters long, and five spaces fill it up to 32, a multiple of four, as a
    // chunk's length must be.
    const std::string json = "{\"asset\":{\"version\":\"2.0\"}}     ";
    // A header of 12 bytes, a chunk header of 8, the JSON and 4096 spaces. Both lengths are claims
    // that the caller may make at will, while the real size stays the same.
    const auto binary = [&](std::uint32_t whole, std::uint32_t chunk) {
        return "glTF" + Word(2) + Word(whole) + Word(chunk) + "JSON" + json + std::string(4096, ' ');
    };
    // This is the true size, 4148 bytes. Behind the chunk header at byte 12 follow 32 + 4096 =
    // 4128 of them.
    const std::uint32_t size = 12 + 8 + json.size() + 4096;
    temp.Write("claims.glb", binary(size, 0x40000000));
    // The claim lies just below the end of 32 bits: with the 20 bytes of headers added, a 32-bit
    // sum would wrap round to 4 and look small enough.
    temp.Write("huge.glb", binary(size, 0xfffffff0));
    // Here the chunk is honest and the length of the whole file is not.
    temp.Write("long.glb", binary(0x7fffffff, json.size()));
    // Twelve bytes cover the file's header alone and leave no room for a chunk.
    temp.Write("short.glb", binary(12, 0x40000000));
    for (const auto& [name, told] : std::vector<std::pair<const char*, const char*>>{
             {"claims.glb", "a chunk at byte 12 claims 1073741824 bytes, and 4128 follow"},
             {"huge.glb", "a chunk at byte 12 claims 4294967280 bytes"},
             {"long.glb", "its header claims 2147483647 bytes, and the file has 4148"},
             {"short.glb", "its header claims 12 bytes, too few for its JSON"}}) {
        SCOPED_TRACE(name);
        ExpectRefused(name, told);
    }
    // The largest resident size of any child waited for so far, which Linux gives in KiB. It
    // covers all runs of this process, and a reader that filled the 1024 MiB claimed above would
    // exceed the bound.
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    EXPECT_LT(children.ru_maxrss / 1024, 200) << "MiB held at most";
}

TEST_F(PackInput, OnlyTheModelsOwnFilesAreRead) {
    // The files outside are as valid as those inside, so that a refusal can come from their place
    // alone.
    temp.Write("outside/secret.bin", TriangleBytes());
    temp.Write("outside/evil.mtl", "newmtl skin\nKd 1 0 0\n");
    temp.Write("model/inside.bin", TriangleBytes());
    // A link's relative target counts from the folder that holds the link, here "model".
    std::filesystem::create_symlink("../outside/secret.bin", temp / "model/link.bin");
    std::filesystem::create_symlink("../outside/evil.mtl", temp / "model/link.mtl");
    temp.Write("model/inside.gltf", TriangleGltf("inside.bin"));
    temp.Write("model/up.gltf", TriangleGltf("../outside/secret.bin"));
    temp.Write("model/linked.gltf", TriangleGltf("link.bin"));
    // An absolute path, to a file that Unix systems have.
    temp.Write("system.gltf", TriangleGltf("/etc/passwd"));
    const std::string triangle = "o Tip\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl skin\nf 1 2 3\n";
    temp.Write("model/up.obj", "mtllib ../outside/evil.mtl\n" + triangle);
    temp.Write("model/linked.obj", "mtllib link.mtl\n" + triangle);
    temp.Write("model/missing.obj", "mtllib nothere.mtl\n" + triangle);
    temp.Write("model/loose.obj", "mtllib loose.mtl\n" + triangle);
    // The picture is named before any material begins, so it belongs to none. There is no
    // before.png, and the run below must still tell nothing.
    temp.Write("model/loose.mtl", "map_Kd before.png\nnewmtl skin\nKd 1 0 0\n");

    for (const char* name : {"model/inside.gltf", "model/loose.obj"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Run(fmt::format("{} out", name)), 0) << Errors();
        EXPECT_EQ(Errors(), "");
    }
    // Without its buffer a glTF file has no shape, so the run fails. ExpectRefused does not fit
    // here, since "out" is there from the runs above.
    for (const char* name : {"model/up.gltf", "model/linked.gltf", "system.gltf"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Run(fmt::format("{} out", name)), 1);
        EXPECT_THAT(Errors(), MatchesRegex("soma-pack: cannot read [a-z/]+.gltf: [^\n]+; \"[^\"]+\" is not read: it is "
                                           "not in the model's folder, links followed\n"));
    }
    // An OBJ file still has its shape without its materials, so these runs succeed with one
    // warning. A file that is absent is told in other words than one that lies outside.
    for (const auto& [name, told] : std::vector<std::pair<const char*, const char*>>{
             {"up.obj", "../outside/evil.mtl\" is left out: it is not in the model's folder"},
             {"linked.obj", "link.mtl\" is left out: it is not in the model's folder"},
             {"missing.obj", "nothere.mtl\" is left out: it cannot be opened"}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Run(fmt::format("model/{} out", name)), 0) << Errors();
        EXPECT_THAT(Errors(), MatchesRegex("warning: the file \"[^\n]+\n"));
        EXPECT_THAT(Errors(), HasSubstr(told));
    }
}

// Packs once to get a real model folder, then puts a link into it and packs again. The second run
// must fail and change nothing in the folder or behind the link.
TEST_F(PackInput, AFolderWithALinkIsNotPackedInto) {
    temp.Write("outside/secret.txt", "mine");
    temp.Write("outside/folder/deep.txt", "mine too");
    temp.Write("tip.obj", "o Tip\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    ASSERT_EQ(Run("tip.obj out"), 0) << Errors();
    // One link to a file directly in the folder, and one to a folder a level further down.
    for (const char* link : {"notes.txt", "child/pictures"}) {
        SCOPED_TRACE(link);
        const std::string target =
            std::string_view(link).contains('/') ? "../../outside/folder" : "../outside/secret.txt";
        // "child" is not there yet; for the first link the parent is "out" itself, and nothing
        // happens.
        std::filesystem::create_directories(paths::Parent(temp / fmt::format("out/{}", link)));
        std::filesystem::create_symlink(target, temp / fmt::format("out/{}", link));
        // Taken before the second run. A finished packing writes a new record, so an equal text
        // afterwards shows that the old model stayed.
        const std::string record = temp.Read("out/Config.dat");

        EXPECT_EQ(Run("tip.obj out"), 1);
        EXPECT_EQ(Errors(),
                  fmt::format("soma-pack: {} holds a link, \"{}\", which would be packed as what it leads to: "
                              "remove it\n",
                              temp / "out", link));
        EXPECT_TRUE(Files::IsLink(temp / fmt::format("out/{}", link)));
        EXPECT_EQ(temp.Read("out/Config.dat"), record);
        // This removes the link and not its target, so the next round meets its own link alone.
        std::filesystem::remove(temp / fmt::format("out/{}", link));
    }
    EXPECT_EQ(temp.Read("outside/secret.txt"), "mine");
}

TEST_F(PackInput, WhatIsLeftOutIsToldAndWhatIsWrongIsSaidInOurWords) {
    GltfFile quad;
    quad.Floats("VEC3", {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0});
    // The second triangle names vertex 99, and there are four. Only half.gltf uses these indices.
    quad.Indices({0, 1, 2, 0, 2, 99});
    // This file packs, and several of the broken ones below differ from it in a single place. Its
    // clip has no channels.
    const std::string still = quad.Text(R"("scenes":[{"nodes":[0]}],"nodes":[{"name":"Sheet","mesh":0}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],
        "animations":[{"name":"Still","samplers":[],"channels":[]}])");
    temp.Write("still.gltf", still);
    temp.Write("half.gltf", quad.Text(R"("scenes":[{"nodes":[0]}],"nodes":[{"name":"Sheet","mesh":0}],
        "meshes":[{"name":"Quad","primitives":[{"attributes":{"POSITION":0},"indices":1}]}])"));
    // In a raw string the escape reaches the file as written, and the JSON reader turns it into
    // the NUL.
    temp.Write("nul.gltf", strings::Replace(still, R"("name":"Sheet")", R"("name":"Sh\u0000eet")"));
    // The colon is left out. Two spaces, the brace, the nine characters of "version" and a space
    // fill 13 columns, so the reader stumbles at column 14.
    temp.Write("syntax.gltf", "{\"asset\":\n  {\"version\" \"2.0\"}}");
    temp.Write("mark.gltf", "\xef\xbb\xbf" + still);
    temp.Write("large.gltf", strings::Replace(still, "\"scenes\"", "\"extras\":1e309,\"scenes\""));
    temp.Write("empty.gltf", "");
    // A float ends near 3.4e38, so 1e39 becomes infinite. The second triangle is sound, and the
    // file is refused all the same.
    temp.Write("infinite.obj", "v 0 0 0\nv 1e39 0 0\nv 0 1 0\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\nf 4 5 6\n");
    temp.Write("corner.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\nf 1 2 99\nf -1 -2 -4\n");
    temp.Write("before.obj", "v 0 0 0\nv 1 0 0\nf 1 2 -3\nv 0 1 0\nf 1 2 3\n");
    temp.Write("nan.obj", "v 0 0 0\nv nan 0 0\nv 0 1 0\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\nf 4 5 6\n");

    // The two runs that succeed pack into folders of their own and leave "out" free for
    // ExpectRefused.
    EXPECT_EQ(Run("still.gltf still"), 0) << Errors();
    EXPECT_EQ(Errors(), "warning: the clip \"Still\" is left out: none of its channels can be read\n");
    EXPECT_EQ(Run("half.gltf half"), 0) << Errors();
    EXPECT_EQ(
        Errors(),
        "warning: the mesh \"Quad\" leaves out 1 of its 2 triangles, whose corners are not all among its vertices\n");
    for (const auto& [name, told] : std::vector<std::pair<const char*, const char*>>{
             {"nul.gltf", "cannot use nul.gltf: the node \"Sh\\x00eet\" has a NUL character in its name"},
             {"syntax.gltf", "cannot read syntax.gltf: its JSON is broken at line 2, column 14"},
             {"mark.gltf", "cannot read mark.gltf: its JSON begins with a byte-order mark"},
             {"large.gltf", "cannot read large.gltf: its JSON is broken: a number too large at line 2"},
             {"empty.gltf", "cannot read empty.gltf: its JSON is empty"},
             {"infinite.obj", "a vertex that is infinite or not a number"},
             {"nan.obj", "a vertex that is infinite or not a number"},
             {"corner.obj", "cannot read corner.obj: line 5 names the vertex 99, and the file has 3"},
             {"before.obj", "cannot read before.obj: line 3 names the vertex -3, and 2 come before it"}}) {
        SCOPED_TRACE(name);
        ExpectRefused(name, told);
    }
}

TEST_F(PackInput, ObjectsKeepTheirWholeNamesAndANamesFileForManyModelsIsToldInFewLines) {
    // The second "Left Tibia" becomes "Left Tibia_2", and a "g" line names a part as an "o" line
    // does. Vertex numbers run on through the whole file.
    temp.Write("legs.obj", "o Left Femur\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"
                           "o Left Tibia\nv 0 0 1\nv 1 0 1\nv 0 1 1\nf 4 5 6\n"
                           "o Left Tibia\nv 0 0 2\nv 1 0 2\nv 0 1 2\nf 7 8 9\n"
                           "g Right Femur\nv 0 0 3\nv 1 0 3\nv 0 1 3\nf 10 11 12\n");
    temp.Write("body.tsv", "Id\tNameCN\tNameEN\n"
                           "Left Femur\t左股骨\tleft femur\nLeft Tibia\t左胫骨\tleft tibia\n"
                           "Left Tibia_2\t又\tagain\nRight Femur\t右股骨\tright femur\n"
                           "Left Femur\t又\tagain\narm/left\t左臂\tleft arm\n"
                           "Ear\t耳\tear\nEye\t眼\teye\nNose\t鼻\tnose\nLip\t唇\tlip\n");
    ASSERT_EQ(Run("legs.obj out --names body.tsv"), 0) << Errors();
    EXPECT_EQ(Errors(), "warning: body.tsv, line 6: \"Left Femur\" is named on line 2 already, which holds\n"
                        "warning: body.tsv, line 7: the model has no part \"arm/left\"; a \"/\" in a name becomes "
                        "\"_\", so write \"arm_left\"\n"
                        "warning: body.tsv: 4 ids name no part of the model, among them \"Ear\" (line 8), "
                        "\"Eye\" (line 9), \"Nose\" (line 10)\n");
}

} // namespace
} // namespace soma::test
