/*
 * Builds a small bundle in memory and checks that its assets come back intact, that copies survive
 * the bundle, and that broken input is refused without a crash. The fixture fills a writer with
 * assets that refer to one another, and Open turns its present content into a new bundle on each
 * call. Tests may therefore add to the writer or alter the finished bytes before they open them.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/BundleWriter.h"
#include "engine/assets/Probes.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace soma::test {
namespace {

using testing::ElementsAre;

class BundleTest : public EngineTest {
protected:
    BundleTest() {
        // The bundle stores class names as text, so the classes must be registered before their
        // data can be loaded.
        RegisterClasses<Sign, Note>();
        note.text = "心脏";
        for (int i = 0; i < 20; ++i)
            note.samples.push_back(0.1f * static_cast<float>(i));

        // References are relative to the template's folder: "#Quad" lies beside it in Parts, and
        // "../Part.asset" is Assets/Model/Part.asset. Both are added only after the template that
        // names them.
        const TemplateComponent sign{"Sign", Json::Members{{"mesh", "#Quad"}, {"note", "../Part.asset"}, {"size", 3}}};
        writer.AddTemplate("Assets/Model/Parts/Part.template", {.children = {{.components = {sign}}}});
        writer.AddMesh("Assets/Model/Parts/#Quad.mesh", *PrimitiveMesh(Shape::Quad));
        writer.AddData("Assets/Model/Part.asset", note);
        writer.AddFile("Assets/Model/Part.txt", AsBytes("text"));
        writer.AddPicture("Assets/Model/Skin.png", picture.EncodePng().value(), gl::Filter::Nearest, gl::Wrap::Repeat);
    }

    std::shared_ptr<Bundle> Open() const { return Bundle::Open(writer.Finish().value()).value(); }

    Note note;
    const Picture picture{{2, 1}, PixelFormat::RGBA32, colors::Red};
    BundleWriter writer;
};

TEST_F(BundleTest, AssetsComeBackByPathNameAndType) {
    const auto bundle = Open();
    // Case, the leading "Assets/" and the extension may differ or be left out. A note and a text
    // then share the path, and the requested type chooses between them.
    const auto loaded = bundle->Load<Note>("model/PART");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name, "Part");
    EXPECT_EQ(loaded->samples, note.samples);
    EXPECT_EQ(bundle->Load("Assets/Model/Part.asset"), loaded);
    EXPECT_EQ(bundle->Load<TextAsset>("Model/Part")->Text(), "text");
    // The template lies in Parts, so this path does not reach it, while its bare name below does.
    EXPECT_FALSE(bundle->Load<Template>("Model/Part"));
    EXPECT_TRUE(bundle->LoadNamed<Template>("part"));

    const auto texture = bundle->Load<Texture>("Model/Skin");
    EXPECT_EQ(texture->Pixels(), picture);
    EXPECT_EQ(texture->wrap, gl::Wrap::Repeat);

    EXPECT_THAT(bundle->LoadAll<Note>(), ElementsAre(loaded));
    // The folder also holds the mesh "#Quad", which is not counted.
    EXPECT_EQ(bundle->LoadAll("Model/Parts").size(), 1u);
    // Folder names match as a whole: "Model/Part" is no prefix for "Model/Parts".
    EXPECT_TRUE(bundle->LoadAll("Model/Part").empty());
}

TEST_F(BundleTest, CopiesOutliveTheBundleAndDoNotKeepIt) {
    auto bundle = Open();
    const std::weak_ptr<Bundle> watched = bundle;
    auto part = bundle->LoadNamed<Template>("Part");
    bundle.reset();
    // The copy shares the note and the mesh with the template, so they live on after both the
    // template and the bundle are let go.
    const Sign* sign = Instantiate(*part).GetInChildren<Sign>();
    part.reset();

    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(sign->note->text, "心脏");
    EXPECT_EQ(sign->mesh->Data().positions, PrimitiveMesh(Shape::Quad)->Data().positions);
    EXPECT_EQ(sign->mesh->Data().indices, PrimitiveMesh(Shape::Quad)->Data().indices);
}

TEST_F(BundleTest, DamageEndsCleanly) {
    const Bytes whole = writer.Finish().value();
    // Cuts the bundle at every length short of the whole, the empty one included.
    for (std::size_t size = 0; size < whole.size(); ++size)
        ASSERT_FALSE(Bundle::Open(ByteView(whole).first(size))) << size;

    for (std::size_t place = 0; place < whole.size(); ++place) {
        // Flips the lowest or the highest bit of one byte, in a fresh copy each time. Damage may
        // go unnoticed when opening, but then loading and instantiating must still end normally.
        for (const std::uint8_t bit : {0x01, 0x80}) {
            Bytes damaged = whole;
            damaged[place] ^= bit;
            const auto bundle = Bundle::Open(damaged);
            if (!bundle)
                continue;
            (*bundle)->LoadAll();
            for (const auto& part : (*bundle)->LoadAll<Template>())
                Instantiate(*part).DestroyNow();
            // An index beyond the positions would make drawing read outside the vertex data.
            if (const auto mesh = (*bundle)->Load<Mesh>("Model/Parts/#Quad"))
                ASSERT_LT(std::ranges::max(mesh->Data().indices), mesh->Data().positions.size());
        }
    }
}

TEST_F(BundleTest, CirclesAndEndlessNestingAreRefused) {
    writer.AddData("A.asset", "Note", Json::Members{{"next", "B"}});
    writer.AddData("B.asset", "Note", Json::Members{{"next", "A"}});
    EXPECT_FALSE(Open()->Load("A"));
    EXPECT_TRUE(log.Contains("circle"));

    // Turns the text in a data asset into arrays within arrays: a tag and a count of 1, over and over.
    const std::string marker(500'000, '?');
    writer.AddData("Deep.asset", "Note", marker);
    Bytes bytes = writer.Finish().value();
    constexpr std::uint8_t ArrayOfOne[] = {6, 1, 0, 0, 0};
    // The deep note is added last, so its text ends the file: 5 bytes of tag and length and
    // 500,000 characters. Overwritten five bytes at a time, they become 100,001 nested arrays.
    const auto value = std::span(bytes).last(marker.size() + sizeof ArrayOfOne);
    for (std::size_t i = 0; i < value.size(); ++i)
        value[i] = ArrayOfOne[i % sizeof ArrayOfOne];
    // Opening succeeds; the nesting is met only when the asset is loaded.
    EXPECT_FALSE(Bundle::Open(bytes).value()->Load("Deep"));
    EXPECT_TRUE(log.Contains("nested too deeply"));

    // The same path as "A.asset" once case and the leading folder are ignored, so the writer
    // refuses to finish.
    writer.AddFile("assets/a.ASSET", {});
    EXPECT_FALSE(writer.Finish());
}

} // namespace
} // namespace soma::test
