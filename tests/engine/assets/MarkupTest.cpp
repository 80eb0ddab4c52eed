/*
 * Compiles small folders of markup into bundles and checks the objects, fields and errors that
 * result. Make writes one file, compiles the whole folder, loads the template and instantiates it,
 * and Outline turns the object tree into a line of text that can be compared. Themes, widgets and
 * other files a test needs must be written before that, since each compilation reads the folder
 * anew.
 */
#include "engine/assets/Bundle.h"
#include "engine/assets/Probes.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/markup/CompiledAssets.h"
#include "engine/render/Primitives.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MarkupTest : public EngineTest {
protected:
    MarkupTest() { RegisterClasses<Sign, Note>(); }

    std::shared_ptr<Bundle> Compile() {
        const auto compiled = CompiledAssets::From(assets.Path());
        // Throws on a failed compilation, so a mistake in a test's markup shows up with its
        // message.
        if (!compiled)
            throw std::runtime_error(compiled.error());
        return Bundle::Open(compiled->builtin.Finish().value()).value();
    }

    SceneObject& Make(std::string_view markup) {
        assets.Write("builtin/UI/Top.xml", markup);
        SceneObject& top = Instantiate(*Compile()->Load<Template>("UI/Top"));
        // Fields that cannot be filled are expected to show up in the log, so a mistake there
        // fails the test even if the outline looks right.
        EXPECT_THAT(log.Lines(LogKind::Error), IsEmpty());
        return top;
    }

    /// "Name=text(Child Child)"
    static std::string Outline(SceneObject& object) {
        std::vector<std::string> children;
        for (SceneObject* child : object.Children())
            children.push_back(Outline(*child));
        // Looks at the first Sign only. One with an empty text still prints "=", which tells it
        // from an object without a Sign.
        const Sign* sign = object.Get<Sign>();
        return object.Name() + (sign ? "=" + sign->text : "") +
               (children.empty() ? "" : fmt::format("({})", fmt::join(children, " ")));
    }

    TempFolder assets;
};

TEST_F(MarkupTest, ElementsBecomeObjects) {
    // One theme value may build on another: "long-word" becomes 心脏.
    assets.Write("theme.xml", R"(<Theme><Words word="心" long-word="${word}脏"/></Theme>)");
    assets.Write("builtin/Part.xml", R"(<Sign text="part"><Object name="Inner"/></Sign>)");
    // A widget's attributes are parameters with defaults, and a default may use another parameter,
    // as `note` does. "Sign" wraps the class of its own name, and "Dialog" passes its slot "ok" on
    // to the slot "foot" of "Frame".
    assets.Write("widgets/Kit.xml", R"(<Widgets>
        <Widget tag="Sign" prefix=""><Sign size="1"/></Widget>
        <Widget tag="Caption" text="" note="$text!">
          <Object><Sign if="$text" name="Text" text="$note"/><Object unless="$text" name="None"/></Object>
        </Widget>
        <Widget tag="Frame">
          <Object>
            <Object name="Body"><Slot/></Object>
            <Object name="Foot"><Slot name="foot"><Object name="Default"/></Slot></Object>
          </Object>
        </Widget>
        <Widget tag="Dialog" word="own"><Frame><Sign text="$word"/><Slot/><Slot name="ok" slot="foot"/></Frame></Widget>
        <Widget tag="Optional" value=""><Sign text="$value"/></Widget>
      </Widgets>)");

    // In the first case "$$" stands for a plain dollar sign. An empty parameter leaves the field
    // at its default, "unset", whereas an explicit text="" empties it. Content handed to "Dialog"
    // sees the theme's word, 心, while the widget's own markup sees its parameter, "own". Slots
    // without content keep their default, and children of a widget without slots go to its root.
    // The includes are found relative to the including file or to the assets folder.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Sign name="A" text="$long-word-$$1"/>)", "A=心脏-$1"},
        {"<Sign>\n  one\n  $word\n</Sign>", "Sign=one\n心"},
        {R"(<Caption name="A">hi</Caption><Caption/>)", "A(Text=hi!) Caption(None)"},
        {R"(<Caption><Object name="Extra"/></Caption>)", "Caption(None Extra)"},
        {R"(<Optional/><Optional text=""/>)", "Optional=unset Optional="},
        {R"(<Frame><Object name="A"/></Frame>)", "Frame(Body(A) Foot(Default))"},
        {R"(<Dialog><Object name="B" slot="ok"/><Sign text="$word"/></Dialog>)",
         "Dialog(Body(Sign=own Sign=心) Foot(B))"},
        {R"(<Optional value="a"><With class="Sign" text="b"/></Optional>)", "Optional=b"},
        {R"(<Widget tag="Caption"><Caption text="local"/></Widget><Caption/>)", "Caption(Text=local!)"},
        {R"(<Widget tag="Hint"><Caption text="own"/></Widget><Hint/><Hint>given</Hint>)",
         "Hint(Text=own!) Hint(Text=given!)"},
        {R"(<Include file="../Part.xml"/><Include file="builtin/Part.xml" name="B" text="b"/>)",
         "Part=part(Inner) B=b(Inner)"},
    };
    // The outer object takes its name from the file Top.xml, and instantiating adds "(Clone)".
    for (const auto& [markup, outline] : cases)
        EXPECT_EQ(Outline(Make(fmt::format("<Object>{}</Object>", markup))), fmt::format("Top(Clone)({})", outline));
}

TEST_F(MarkupTest, FieldsHoldListsRecordsAndAssets) {
    // One file with several assets acts like a folder: "Notes/First" is the entry First of
    // Notes.xml, and "Second" is found beside it.
    assets.Write("builtin/UI/Notes.xml", R"(<Assets>
        <Asset class="Note" name="First" text="first" next="Second"/>
        <Asset class="Note" name="Second" text="second"/>
      </Assets>)");
    SceneObject& top = Make(R"(<Sign note="Notes/First" mesh="Meshes/Cube">
        <Set><cues><Item time="2"><words><Item>left side</Item></words></Item><Item words="a b"/></cues></Set>
        <With class="Sign" size="2"><note><Asset class="Note" text="inline"/></note></With>
        <Sign name="Child"><Asset class="Note" text="inline"/></Sign>
      </Sign>)");

    const auto signs = top.GetAllInChildren<Sign>();
    // `With` gives the top object a second Sign here, so there are two on it and one on "Child".
    ASSERT_EQ(signs.size(), 3u);
    EXPECT_EQ(signs[0]->note->next->text, "second");
    EXPECT_EQ(signs[0]->mesh, PrimitiveMesh(Shape::Cube));
    ASSERT_EQ(signs[0]->cues.size(), 2u);
    EXPECT_EQ(signs[0]->cues[0].time, 2);
    // Text inside an Item stays whole, while the attribute words="a b" is split at the space.
    EXPECT_THAT(signs[0]->cues[0].words, ElementsAre("left side"));
    EXPECT_THAT(signs[0]->cues[1].words, ElementsAre("a", "b"));
    EXPECT_EQ(signs[1]->note->text, "inline");
    // The two inline notes are written alike and end up as one shared asset. On "Child" no field
    // is named; the note goes to the field that fits its type.
    EXPECT_EQ(signs[1]->note, signs[2]->note);
}

TEST_F(MarkupTest, EachFolderIsABundle) {
    // Starts with a UTF-8 byte order mark, which must not be part of the loaded text.
    assets.Write("builtin/Data/treemenu.dat", "\xEF\xBB\xBF菜单");
    assets.Write("Bundles/Datas/Eye.xml", R"(<Asset class="Note"/>)");
    assets.Write("Bundles/UI/Common/Bar.xml", R"(<Sign note="Assets/Bundles/Datas/Eye"><Material/></Sign>)");
    assets.Write("Bundles/UI/Common/Room.xml", "<Scene/>");

    const auto bundles = CompiledAssets::From(assets.Path()).value().bundles;
    // The folder "builtin" is compiled apart and is not among these two.
    ASSERT_EQ(bundles.size(), 2u);
    EXPECT_EQ(bundles[1].name, "bundles/ui/common");
    // Nothing declares the dependency; it follows from the reference to Eye in the other folder.
    EXPECT_THAT(bundles[1].dependencies, ElementsAre("bundles/datas"));
    // The inline material is not listed among the bundle's paths.
    EXPECT_THAT(bundles[1].content.AssetPaths(),
                ElementsAre("Assets/Bundles/UI/Common/Bar.template", "Assets/Bundles/UI/Common/Room.scene"));
    EXPECT_EQ(Compile()->Load<TextAsset>("Data/treemenu")->Text(), "菜单");
}

TEST_F(MarkupTest, MistakesNameFileAndLine) {
    // In the last case neither widget contains itself directly: A leads to B and B back to A.
    const std::pair<const char*, const char*> cases[] = {
        {"<Sign></Object>", "mismatch"},
        {R"(<Sign text="$nothing"/>)", "\"$nothing\""},
        {R"(<Sign text="a" text="b"/>)", "twice"},
        {R"(<With size="1"/>)", "needs \"class\""},
        {R"(<Set><cues time="1"/><cues time="2"/></Set>)", "<Item>s"},
        {"<Slot/>", "belongs in a widget"},
        {R"(<Sign><Object slot="foot"/></Sign>)", "no slot \"foot\""},
        {R"(<Include file="Missing.xml"/>)", "no file"},
        {R"(<Widget tag="A"><B/></Widget><Widget tag="B"><A/></Widget><A/>)", "contains itself"},
    };
    for (const auto& [markup, problem] : cases) {
        assets.Write("builtin/Bad.xml", fmt::format("<Object>\n<!-- 注释 -->\n{}\n</Object>", markup));
        const auto compiled = CompiledAssets::From(assets.Path());
        ASSERT_FALSE(compiled) << markup;
        EXPECT_THAT(compiled.error(), AllOf(HasSubstr("Bad.xml:3: "), HasSubstr(problem)));
    }
}

} // namespace
} // namespace soma::test
