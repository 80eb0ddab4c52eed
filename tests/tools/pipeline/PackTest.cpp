/*
 * Packs small models with the real soma-pack program, loads the results with the engine and checks
 * what a user would meet: names, places, colours, clips, clicks and warnings. Most tests write
 * their input into the temporary folder, call Run and then Show, which loads the bundle, puts its
 * parts under one root and sets the camera from the packed record. The helpers then ask for names,
 * bounds, pixels and ray hits. Show must come before any question about the screen, since it
 * places the camera.
 */
#include <sys/wait.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/BundleManager.h"
#include "engine/core/Strings.h"
#include "engine/io/Folders.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "resources/ResourcesClasses.h"
#include "resources/catalog/BundleEncryption.h"
#include "resources/tables/AnimationInfo.h"
#include "resources/tables/ModelAssetsInfo.h"
#include "support/EngineTest.h"
#include "support/ModelFolders.h"
#include "support/TempFolder.h"
#include "tools/pipeline/GltfFile.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Two triangles that face +z, from (0, 0) to (1, 1), and their texture coordinates in glTF's way.
const std::vector<float> Square{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0};
// The corners come in the same order as in Square. glTF counts v from the top of the picture, so
// the corner (0, 0) has v = 1 and the corner (1, 1) has v = 0.
const std::vector<float> SquareUvs{0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0};
constexpr std::string_view Triangle = "o Tip\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";

/// Red above blue.
Bytes TwoColors() {
    Picture picture({8, 8}, PixelFormat::RGB24, colors::Blue);
    // A Picture's rows count from the bottom: pixels 32 to 63 are rows 4 to 7 of 8, the upper
    // half.
    for (int pixel = 32; pixel < 64; ++pixel)
        picture.SetPixel(pixel % 8, pixel / 8, colors::Red);
    return picture.EncodePng().value();
}

template <Record T>
T ReadRecord(const std::string& folder, std::string_view name) {
    // Both results are unwrapped at once, so a missing or malformed record does not come back as
    // an empty one.
    return FromJson<T>(Files::ReadText(paths::Join(folder, name)).value()).value();
}

/// Runs the real program, and shows its folders as the showers do.
class Pack : public EngineTest {
protected:
    // The display and the captures share this size, so a pixel found through the camera is the
    // same pixel in the picture.
    static constexpr Size Screen{640, 360};

    Pack() : EngineTest(Display::Offscreen, Screen) {
        RegisterResourcesClasses();
        // The light sits on the camera's object and so goes wherever Show puts the camera.
        camera.Owner().Add<Light>();
    }
    // Runs after each test, so every test here also demands that the engine logged no error.
    ~Pack() override { EXPECT_THAT(log.Lines(LogKind::Error), IsEmpty()); }

    /// In the temporary folder. Gives the exit code.
    int Run(std::string_view arguments) {
        // The error stream lands in the file "errors" of the temporary folder, where the tests
        // read it, and the next run overwrites it.
        const auto command =
            fmt::format("cd '{}' && '{}/soma-pack' {} >output 2>errors", temp.Path(), Folders::Executable(), arguments);
        return WEXITSTATUS(std::system(command.c_str()));
    }

    // Three files lead to the bundle: "encode" and the manifest's text give the cipher, the
    // manifest tells the manager of the bundles, and Config.dat says which one to load.
    BundleHandle Open(const std::string& folder) {
        const auto text = [&](const char* name) { return Files::ReadText(paths::Join(folder, name)).value(); };
        const auto encryption = BundleEncryption::Open(text("encode"), text("manifest.dat")).value();
        bundles.Add(ReadRecord<BundleManifest>(folder, "manifest.dat"), {folder + '/', encryption.Cipher()});
        return Finish(bundles.Load(ReadRecord<BundleInfoData>(folder, "Config.dat").BundlePath)).value();
    }

    // Gives the root that holds all parts. A test that shows several models must destroy it before
    // the next one, or both would be drawn and hit by rays.
    SceneObject& Show(const std::string& folder) {
        const BundleHandle bundle = Open(folder);
        const std::string path = ReadRecord<BundleInfoData>(folder, "Config.dat").BundlePath;
        const auto assets = bundle->Load<ModelAssetsInfo>(path + "/ModelAssets");
        SceneObject& root = SceneObject::Create("Root");
        for (const ModelAsset& asset : assets->ModelAssets)
            Instantiate(*bundle->Load<Template>(path + '/' + asset.Id), &root);
        // The two angles change places: InitAngle.y turns about the x axis and InitAngle.x about
        // the y axis.
        const Quat rotation = FromEuler({assets->InitAngle.y, assets->InitAngle.x, 0});
        // On this screen of 640 by 360 the second term is 1.5 * 360 / 640, about 0.84.
        const float distance = assets->InitDis + 1.5f / camera.Aspect();
        // The camera steps back along its own z axis from the point it looks at. With both angles
        // 0 it stands at Position + (0, 0, -distance), and any other rotation keeps Position in
        // the middle of the view.
        camera.Owner().SetLocalPose({assets->Position + rotation * Vec3(0, 0, -distance), rotation});
        return root;
    }

    Vec2 OnScreen(std::string_view part) {
        // The part must exist and have a Renderer, since neither result is checked. The centre of
        // a box need not lie on the part itself.
        return camera.WorldToScreenPoint(World::Find(part)->Get<Renderer>()->WorldBounds().Center());
    }

    std::string PartAt(Vec2 pixel) {
        const auto hit = Physics::Raycast(camera.ScreenPointToRay(pixel));
        // A ray that meets nothing gives the empty name, which tests compare like any other.
        return hit ? hit->object->Name() : "";
    }

    static std::vector<std::string> Parts(SceneObject& root) {
        std::vector<std::string> names;
        // The names come from the colliders, so a part that cannot be clicked is missing from the
        // list.
        for (const MeshCollider* collider : root.GetAllInChildren<MeshCollider>())
            names.push_back(collider->Owner().Name());
        return names;
    }

    static Bounds BoundsOf(SceneObject& root) {
        Bounds bounds;
        for (const Renderer* renderer : root.GetAllInChildren<Renderer>())
            bounds.Include(renderer->WorldBounds());
        return bounds;
    }

    TempFolder temp;
    // Declared after the folder, so it is destroyed before the folder that its bundles were read
    // from.
    BundleManager bundles;
    // Initialized once EngineTest's constructor is done and before the body of Pack's own, which
    // already uses it.
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

// The model lies 9000 units away, is scaled by 100 and uses one name several times. Node 0 has no
// mesh and only groups two others, one of them turned by a quarter and stretched.
TEST_F(Pack, KeepsHierarchyAndSidesAndFillsTheViewWhateverTheUnits) {
    GltfFile file;
    file.Floats("VEC3", Square);
    temp.Write("far.gltf", file.Text(R"("scenes":[{"nodes":[0,3,4]}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],
        "nodes":[{"name":"Rib","translation":[9000,0,0],"scale":[100,100,100],"children":[1,2]},
                 {"name":"Rib","mesh":0},
                 {"name":"Rib","mesh":0,"translation":[1,0,0],"rotation":[0,0,0.7071068,0.7071068],"scale":[2,1,1]},
                 {"name":"Rib_2","mesh":0,"translation":[9200,0,50],"scale":[100,100,100]},
                 {"name":"a/b.c","mesh":0,"translation":[9100,100,0],"scale":[100,100,100]}])"));
    // The row "far" bears the model's own name and so names the whole. The row "Rib" has a fourth
    // cell that the header does not announce, and its text becomes the part's Content.
    temp.Write("names.tsv", "Id\tNameCN\tNameEN\r\nfar\t胸\tChest\r\nRib\t肋\trib\t弓形的骨。\r\n");
    ASSERT_EQ(Run("far.gltf out --names names.tsv"), 0) << temp.Read("errors");

    SceneObject& root = Show(temp / "out");
    // The second "Rib" becomes "Rib_3", because a later node is already called "Rib_2". The slash
    // turns into "_", and the dot stays.
    EXPECT_THAT(Parts(root), ElementsAre("Rib", "Rib_3", "Rib_2", "a_b.c"));
    EXPECT_EQ(World::Find("Rib_3")->Parent(), World::Find("Rib")->Parent());
    EXPECT_LT(glm::length(BoundsOf(root).Center()), 1e-3f);
    EXPECT_GT(OnScreen("Rib_2").x, OnScreen("Rib").x);
    // The z axis is mirrored: Rib_2 lies 50 further along +z in the file, which points at the
    // viewer in glTF, and ends up with the smaller z here.
    EXPECT_LT(World::Find("Rib_2")->Position().z, World::Find("Rib")->Position().z);
    const float top = camera.WorldToScreenPoint(BoundsOf(root).max).y / Screen.y;
    // Screen heights count from the bottom. The upper bound keeps a margin, and the lower one
    // fails a model that is shown too small.
    EXPECT_THAT(top, testing::AllOf(testing::Gt(0.7f), testing::Lt(0.95f)));

    // Back faces are not drawn, so this also shows which way the triangles face.
    const Vec2 pixel = OnScreen("a_b.c");
    EXPECT_EQ(PartAt(pixel), "a_b.c");
    EXPECT_GT(camera.Capture(Screen).GetPixel(pixel.x, pixel.y).r, 0.5f);

    EXPECT_EQ(ReadRecord<BundleInfoData>(temp / "out", "Config.dat").NameCN, "胸");
    auto relations = ReadRecord<ModelRealtaionInfoList>(temp / "out", "table_ModelRealtaionInfo.dat");
    auto entries = ReadRecord<ModelExtensionInfoList>(temp / "out", "table_ModelExtensionInfo.dat");
    relations.Init();
    entries.Init();
    EXPECT_EQ(entries[relations.GetResumeID("Rib").value()]->Content, "弓形的骨。");
    // This part has no row in the names file and keeps its own name.
    EXPECT_EQ(entries[relations.GetResumeID("a_b.c").value()]->NameCN, "a_b.c");
}

TEST_F(Pack, TexturesStandUpright) {
    GltfFile file;
    file.Floats("VEC3", Square);
    // This is accessor 1, which the meshes below name as TEXCOORD_0.
    file.Floats("VEC2", SquareUvs);
    // The scene stays a raw string with a marker in capitals, which does not clash with the key
    // "uri" beside it. The picture then takes the marker's place.
    temp.Write("flag.gltf", file.Text(strings::Replace(R"("scenes":[{"nodes":[0]}],"nodes":[{"name":"Flag","mesh":0}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0,"TEXCOORD_0":1},"material":0}]}],
        "materials":[{"pbrMetallicRoughness":{"baseColorTexture":{"index":0}}}],
        "textures":[{"source":0}],"images":[{"uri":"URI"}])",
                                                       "URI", GltfFile::DataUri("image/png", TwoColors()))));
    // Its colour is all in the emissive texture, as in labels.
    temp.Write("label.gltf", file.Text(strings::Replace(R"("scenes":[{"nodes":[0,1]}],
        "nodes":[{"name":"Flag","mesh":0},{"name":"Back","mesh":1,"translation":[0,0,1]}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0,"TEXCOORD_0":1},"material":0}]},
                  {"primitives":[{"attributes":{"POSITION":0,"TEXCOORD_0":1},"material":1}]}],
        "materials":[{"name":"Label","pbrMetallicRoughness":{"baseColorFactor":[0,0,0,1]},"emissiveFactor":[1,1,1],
                      "emissiveTexture":{"index":0}},
                     {"name":"Painted","pbrMetallicRoughness":{"baseColorTexture":{"index":0}},
                      "emissiveTexture":{"index":0}}],
        "textures":[{"source":0}],"images":[{"uri":"URI"}])",
                                                        "URI", GltfFile::DataUri("image/png", TwoColors()))));
    // OBJ counts v from the bottom, so here the corner (0, 0) has the coordinates (0, 0). Both
    // formats must still show red on top.
    temp.Write("flag.obj",
               "mtllib flag.mtl\no Flag\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
               "usemtl cloth\nf 1/1 2/2 3/3 4/4\n");
    // A path from another computer. The picture must be found beside the model by its last part,
    // flag.png.
    temp.Write("flag.mtl", "newmtl cloth\nmap_Kd C:\\Users\\author\\flag.png\n");
    temp.Write("flag.png", TwoColors());

    for (const char* name : {"flag.gltf", "flag.obj", "label.gltf"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Run(fmt::format("{} out", name)), 0) << temp.Read("errors");
        SceneObject& root = Show(temp / "out");
        EXPECT_EQ(Parts(root).front(), "Flag");
        const Picture seen = camera.Capture(Screen);
        // The middle row is 180, so these two pixels lie 70 above and 70 below it.
        const Color upper = seen.GetPixel(320, 250), lower = seen.GetPixel(320, 110);
        // The colours are lit, so they are compared with each other and not with exact values.
        EXPECT_GT(upper.r, upper.b + 0.3f);
        EXPECT_GT(lower.b, lower.r + 0.3f);
        root.DestroyNow();
    }

    ASSERT_EQ(Run("label.gltf out"), 0);
    // "Painted" has a picture as its base colour and loses the emissive one. The base colour of
    // "Label" is black, so its emissive picture takes that place.
    EXPECT_EQ(
        temp.Read("errors"),
        "warning: emissive textures are not drawn, and those of \"Painted\" are left out\n"
        "warning: emissive textures are not drawn: those of \"Label\", which have no other colour, are drawn as their "
        "colour, lit\n");

    // A missing picture costs a warning that names it, and the model is packed all the same.
    ASSERT_TRUE(Files::Remove(temp / "flag.png"));
    EXPECT_EQ(Run("flag.obj out"), 0);
    EXPECT_THAT(temp.Read("errors"), HasSubstr("flag.png"));
}

TEST_F(Pack, OnlyWhatTrianglesUseFramesTheModel) {
    // The share of the screen that is not black. It depends on the black background set below.
    const auto share = [&](const Picture& seen) {
        int drawn = 0;
        for (int y = 0; y < Screen.y; ++y)
            for (int x = 0; x < Screen.x; ++x)
                drawn += seen.GetPixel(x, y) != colors::Black;
        return static_cast<float>(drawn) / static_cast<float>(Screen.x * Screen.y);
    };
    camera.clear = ClearMode::Color;
    camera.backgroundColor = colors::Black;
    // Holds the share from the first round, where the fifth vertex coincides with the first corner
    // and cannot widen anything.
    std::optional<float> alone;
    for (const float unused : {0.f, 50.f, 1e6f}) {
        SCOPED_TRACE(unused);
        // A unit square, and a fifth vertex that no triangle uses.
        GltfFile file;
        file.Floats("VEC3", {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, unused, unused, 0});
        // Vertices 0 to 3 alone are named here. If vertex 4 counted, a million units would shrink
        // the sheet to nothing.
        file.Indices({0, 1, 2, 0, 2, 3});
        temp.Write("sheet.gltf", file.Text(R"("scenes":[{"nodes":[0]}],"nodes":[{"name":"Sheet","mesh":0}],
            "meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1}]}])"));
        ASSERT_EQ(Run("sheet.gltf out"), 0) << temp.Read("errors");
        SceneObject& root = Show(temp / "out");
        const float seen = share(camera.Capture(Screen));
        // The first round sets the value, and the later ones keep it.
        alone = alone.value_or(seen);
        // Without this bound, three empty pictures would agree with each other and pass.
        EXPECT_GT(seen, 0.2f);
        EXPECT_NEAR(seen, *alone, 0.01f);
        EXPECT_LT(glm::distance(OnScreen("Sheet"), Vec2(Screen) / 2.f), 2);
        root.DestroyNow();
    }
}

TEST_F(Pack, ASkinFollowsItsClipInTheNewUnits) {
    // The top edge hangs on a bone one unit up. The clip lifts it by one more, and moves the whole rig to the front.
    GltfFile file;
    file.Floats("VEC3", Square);
    // Four joints for each of the six corners. The corners with y = 1 are the third, fifth and
    // sixth, and these follow joint 1, the neck.
    file.Joints({0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    file.Floats("VEC4", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    // The matrices are stored column by column. The second moves down by one and undoes the neck's
    // height, so the square keeps its shape at rest.
    file.Floats("MAT4",
                {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1});
    // Accessor 4 holds the times, 5 the neck's places and 6 the hip's. The order of these calls
    // must match the numbers in the JSON.
    file.Floats("SCALAR", {0, 2});
    file.Floats("VEC3", {0, 1, 0, 0, 2, 0});
    file.Floats("VEC3", {5, 0, 0, 5, 0, 1});
    temp.Write("arm.gltf", file.Text(R"("scenes":[{"nodes":[0,1]}],
        "nodes":[{"name":"Skin","mesh":0,"skin":0},{"name":"Hip","translation":[5,0,0],"children":[2]},
                 {"name":"Neck","translation":[0,1,0]}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0,"JOINTS_0":1,"WEIGHTS_0":2}}]}],
        "skins":[{"joints":[1,2],"inverseBindMatrices":3}],
        "animations":[{"name":"Stretch","samplers":[{"input":4,"output":5},{"input":4,"output":6}],
                       "channels":[{"sampler":0,"target":{"node":2,"path":"translation"}},
                                   {"sampler":1,"target":{"node":1,"path":"translation"}}]}])"));
    ASSERT_EQ(Run("arm.gltf out"), 0) << temp.Read("errors");
    EXPECT_EQ(ReadRecord<BundleInfoData>(temp / "out", "Config.dat").Type, "ANIMATION");
    EXPECT_EQ(ReadRecord<AnimationListInfo>(temp / "out", "table_Animation.dat").InfoList.at(0)->Id, "Stretch");

    SceneObject& root = Show(temp / "out");
    // One unit of the file becomes three here: the square of side 1 now reaches from -1.5 to 1.5.
    EXPECT_LT(glm::distance(BoundsOf(root).max, Vec3(1.5f, 1.5f, 0)), 1e-3f);
    ClipPlayer& player = *root.GetInChildren<ClipPlayer>();
    ASSERT_TRUE(player.Play("Stretch"));
    EXPECT_FLOAT_EQ(player.State("Stretch")->Length(), 2);
    // This goes past the last key at 2 seconds, so the end of the clip is on show.
    Pass(2.2f);
    // The hip has moved by one unit towards the viewer, which is -3 in z. The lower edge hangs on
    // the hip alone and keeps its height.
    EXPECT_LT(glm::distance(BoundsOf(root).min, Vec3(-1.5f, -1.5f, -3)), 1e-3f);
    // The neck has risen by one unit, so the top goes from 1.5 to 1.5 + 3 = 4.5.
    EXPECT_LT(glm::distance(BoundsOf(root).max, Vec3(1.5f, 4.5f, -3)), 1e-3f);
}

TEST_F(Pack, AnFbxFileWithZUpStandsUpright) {
    // The up axis 2 is z. The corners are (0, 0, 0), (100, 0, 0) and (0, 0, 100), so the triangle
    // stands only if z is taken as up.
    temp.Write("sail.fbx", R"(; FBX 7.4.0 project file
FBXHeaderExtension: {
    FBXVersion: 7400
}
GlobalSettings: {
    Properties70: {
        P: "UpAxis", "int", "Integer", "",2
    }
}
Objects: {
    Geometry: 1, "Geometry::", "Mesh" {
        Vertices: *9 {
            a: 0,0,0,100,0,0,0,0,100
        }
        PolygonVertexIndex: *3 {
            a: 0,1,-3
        }
    }
    Model: 2, "Model::Sail", "Mesh" {
        Version: 232
    }
}
Connections: {
    C: "OO",2,0
    C: "OO",1,2
}
)");
    ASSERT_EQ(Run("sail.fbx out"), 0) << temp.Read("errors");
    Show(temp / "out");
    // The right angle must be at the lower left: the upper left and the lower right of the view
    // meet the sail, and the upper right meets nothing.
    EXPECT_EQ(PartAt({220, 270}), "Sail");
    EXPECT_EQ(PartAt({400, 70}), "Sail");
    EXPECT_EQ(PartAt({400, 270}), "");
}

TEST_F(Pack, TheSceneKindIsASceneWithACameraReference) {
    temp.Write("v1.2.obj", Triangle);
    ASSERT_EQ(Run("v1.2.obj out --kind scene"), 0) << temp.Read("errors");
    const auto record = ReadRecord<BundleInfoData>(temp / "out", "Config.dat");
    EXPECT_EQ(record.Type, "SCENE");
    // Only the last extension is cut off, and the dot that is left becomes "_".
    EXPECT_EQ(record.ModelIdentifier, "v1_2");

    // Additive keeps the objects that are there already, among them the fixture's camera.
    World::LoadScene(*Open(temp / "out")->LoadNamed<Template>("v1_2"), SceneMode::Additive);
    EXPECT_NE(World::Find("Tip")->Get<MeshCollider>(), nullptr);
    const SceneObject* reference = World::FindWithTag("GameController");
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->Name(), "相机参考对象");
    // The viewer's side is towards -z, and the reference must stand on that side of the model.
    EXPECT_LT(reference->Child(0).Position().z, -2);
    // The scene brings a reference for the camera but no camera, so the fixture's own is still the
    // only one.
    EXPECT_THAT(Camera::All(), ElementsAre(&camera));
}

TEST_F(Pack, BadInputGivesOneLineAndNoFolder) {
    temp.Write("good.obj", Triangle);
    temp.Write("empty.glb", "");
    temp.Write("cut.gltf", R"({"asset":{"version":"2.0"},"nodes":[)");
    // This file has a line through its points and no face.
    temp.Write("lines.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\nl 1 2 3\n");
    temp.Write("point.obj", "v 1 1 1\nv 1 1 1\nv 1 1 1\nf 1 2 3\n");
    temp.Write("nan.obj", "v 0 0 0\nv nan 0 0\nv 0 1 0\nf 1 2 3\n");
    temp.Write("index.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 99\n");
    // Three different points on one straight line. Their bounds have a size, and just the area
    // shows that there is nothing to draw.
    temp.Write("line.obj", "v 0 0 0\nv 1 2 3\nv -1 -2 -3\nf 1 2 3\n");
    temp.Write("commas.tsv", "Tip,尖,tip\n");
    temp.Write("after.tsv", "Tip\t尖\ttip\n\"Tip\"\t尖\ttip\t\"alpha\tbeta\" after\n");
    temp.Write("open.tsv", "Tip\t尖\t\"tip\n");
    // The mark of big-endian UTF-16. The loop then puts a zero byte before each ASCII character.
    std::string wide = "\xfe\xff";
    for (const char c : Triangle)
        wide += {'\0', c};
    temp.Write("wide.obj", wide);
    // The length 12 is given because the literal holds zero bytes. The version is 1, and the size
    // 0x40 is true: 12 + 52 = 64.
    temp.Write("old.glb", std::string("glTF\x01\0\0\0\x40\0\0\0", 12) + std::string(52, ' '));
    temp.Write("documents/thesis.txt", "mine");
    // A missing argument gives 2, apart from the 1 for input that cannot be packed.
    EXPECT_EQ(Run("good.obj"), 2);
    // Counted after a first run, which creates "output" and "errors". Otherwise these two would
    // look like leftovers in the loop.
    const auto before = Files::List(temp.Path(), Files::Depth::All)->size();

    // The second is what the line must say, where the importer's own words would not.
    for (const auto& [arguments, told] : std::vector<std::pair<const char*, const char*>>{
             {"missing.glb out", ""},
             {"commas.tsv out", ""},
             {"empty.glb out", ""},
             {"cut.gltf out", ""},
             {"lines.obj out", ""},
             {"point.obj out", ""},
             {"nan.obj out", ""},
             {"index.obj out", ""},
             {"line.obj out", "its triangles have no area"},
             {"good.obj out --names missing.tsv", ""},
             {"good.obj out --names commas.tsv", "line 1"},
             {"good.obj out --names after.tsv", "after.tsv, line 2: a quoted cell is followed by \"after\""},
             {"good.obj out --names open.tsv", "line 1: the quote that opens a cell is never closed"},
             {"good.obj out --kind ROUND", "\"ROUND\" is no display kind"},
             {"wide.obj out", "UTF-16"},
             {"old.glb out", "glTF 1.0 binary"},
             {"good.obj documents", ""},
             {"good.obj commas.tsv", ""},
             {"good.obj commas.tsv/out", ""}}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(Run(arguments), 1);
        EXPECT_THAT(temp.Read("errors"), testing::MatchesRegex("soma-pack: [^\n]+\n"));
        EXPECT_THAT(temp.Read("errors"), HasSubstr(told));
        // An equal count shows that no half-made folder is left. The last three cases aim at a
        // folder with someone's own file, at a file, and at a path below a file.
        EXPECT_EQ(Files::List(temp.Path(), Files::Depth::All)->size(), before);
    }
}

TEST_F(Pack, TheNamesFileIsReadAsSpreadsheetsWriteItAndWhatNamesNothingIsTold) {
    temp.Write("ribs.obj", "o Rib\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\no Rib\nv 0 0 1\nv 1 0 1\nv 0 1 1\nf 4 5 6\n"
                           "o Rib_2\nv 0 0 2\nv 1 0 2\nv 0 1 2\nf 7 8 9\n");
    temp.Write("names.tsv", "Id\tNameCN\tNameEN\tDescription\n"
                            "Rib\t肋\trib\t\"alpha\tbeta\"\n"
                            "\"Rib_3\"\t\"第三\"\tthird\t\"one\n\"\"two\"\"\" \n"
                            "Nose\t鼻\tnose\n"
                            "Rib\t又\tagain\n");
    ASSERT_EQ(Run("ribs.obj out --names names.tsv"), 0) << temp.Read("errors");
    EXPECT_EQ(temp.Read("errors"), "warning: names.tsv, line 6: \"Rib\" is named on line 2 already, which holds\n"
                                   "warning: names.tsv, line 5: the model has no part \"Nose\"\n");

    EXPECT_THAT(Parts(Show(temp / "out")), ElementsAre("Rib", "Rib_3", "Rib_2"));
    auto entries = ReadRecord<ModelExtensionInfoList>(temp / "out", "table_ModelExtensionInfo.dat");
    entries.Init();
    EXPECT_EQ(entries["Rib"]->Content, "alpha\tbeta");
    EXPECT_EQ(entries["Rib_3"]->NameCN, "第三");
    // The line break stays in the text, and each doubled quote becomes one.
    EXPECT_EQ(entries["Rib_3"]->Content, "one\n\"two\"");
}

TEST_F(Pack, PackingAgainReplacesTheModelAloneOrNothing) {
    const std::string folder = WriteModel(temp / "Small");
    const std::string firstRecord = temp.Read("Small/Config.dat");
    // Stands for a file that a person added to the packed folder. It must outlast the next
    // packing.
    temp.Write("Small/child/table_HotPointInfo.dat", "by hand");
    const auto fileCount = Files::List(temp.Path(), Files::Depth::All)->size();

    ModelFolder failsHalfWay = SmallModel();
    // This name climbs out of the folder, so the writing must fail and leave the earlier model as
    // it was.
    failsHalfWay.files["z/../../escape"] = "";
    EXPECT_FALSE(WriteModelFolder(failsHalfWay, folder));
    EXPECT_EQ(temp.Read("Small/Config.dat"), firstRecord);

    WriteModel(folder);
    EXPECT_NE(temp.Read("Small/Config.dat"), firstRecord) << "the bundle needs a new name";
    EXPECT_EQ(temp.Read("Small/child/table_HotPointInfo.dat"), "by hand");
    // The new bundle has another name, so an equal count means that the old one was taken away.
    EXPECT_EQ(Files::List(temp.Path(), Files::Depth::All)->size(), fileCount);
    EXPECT_THAT(Parts(Show(folder)), ElementsAre("Left", "Middle", "Right"));
}

// Draws each part in a red of its own and compares, pixel by pixel, the part that is seen with the
// part that a ray hits.
TEST_F(Pack, ARayNamesThePartOfTheHeartThatIsDrawnThere) {
    const auto heart = PackedHeart();
    if (!heart)
        GTEST_SKIP() << "no real anatomy beside the checkout";
    SceneObject& root = Show(*heart);
    const auto renderers = root.GetAllInChildren<Renderer>();
    ASSERT_EQ(renderers.size(), 112u);
    // The empty name stands for a ray that meets nothing and has the red of the background.
    std::map<std::string, int> redOf{{"", 0}};
    for (int red = 1; Renderer * renderer : renderers) {
        // Unlit, so that the picture holds the exact number: 112 parts fit into the 255 steps of
        // red.
        renderer->SetMaterial(std::make_shared<Material>(Shader::Unlit, Color{red / 255.f, 0, 0}));
        redOf[renderer->Owner().Name()] = red++;
    }
    camera.clear = ClearMode::Color;
    camera.backgroundColor = colors::Black;
    const Picture seen = camera.Capture(Screen);

    int drawn = 0, agreeing = 0;
    // The border of 2 keeps the neighbours asked for below inside the picture. Steps of 4 give
    // about 14,000 samples.
    for (int y = 2; y < Screen.y - 2; y += 4)
        for (int x = 2; x < Screen.x - 2; x += 4) {
            const Color color = seen.GetPixel(x, y);
            const auto isSame = [&](Size step) { return seen.GetPixel(x + step.x, y + step.y) == color; };
            // Skips the background and each pixel with another colour close by. At the edge of a
            // part, the drawing and the ray may rightly differ.
            if (color.r == 0 || !std::ranges::all_of(std::array<Size, 4>{{{-2, -2}, {2, -2}, {-2, 2}, {2, 2}}}, isSame))
                continue;
            ++drawn;
            // The half aims at the middle of the pixel, and rounding turns its red back into the
            // part's number.
            agreeing += redOf.at(PartAt(Vec2(x, y) + 0.5f)) == std::lround(color.r * 255);
        }
    // With hardly any samples the share below would say little, or hold for none at all.
    EXPECT_GT(drawn, 1000);
    // Where two parts share a wall, either may be in front.
    EXPECT_GT(agreeing, drawn * 0.95);
}

TEST_F(Pack, TheSampleEyeIsNamedAndOpensOnItsInside) {
    SceneObject& root = Show(SampleEye());
    auto entries = ReadRecord<ModelExtensionInfoList>(SampleEye(), "table_ModelExtensionInfo.dat");
    entries.Init();
    for (const std::string& part : Parts(root))
        EXPECT_NE(entries[part]->Content, "") << part;

    std::set<std::string> clickable;
    // Tries every second pixel between the columns 100 and 540 and notes the first part that each
    // ray meets.
    for (int y = 0; y < Screen.y; y += 2)
        for (int x = 100; x < Screen.x - 100; x += 2)
            clickable.insert(PartAt(Vec2(x, y)));
    // Inner parts such as the lens and the retina are met only if the opening view shows the
    // inside. Other names may occur too, among them the empty one for rays that miss.
    EXPECT_THAT(clickable, testing::IsSupersetOf({"Sclera", "Cornea", "Iris", "Lens", "CiliaryBody", "Choroid",
                                                  "Retina", "Macula", "OpticDisc", "VitreousBody", "RetinalArteries"}));
}

} // namespace
} // namespace soma::test
