#include "engine/canvas/controls/InputField.h"

#include "engine/canvas/WidgetTest.h"
#include "engine/input/TextInput.h"

namespace soma::test {
namespace {

using enum Key;

class InputFieldTest : public WidgetTest {
protected:
    InputFieldTest() {
        Show(R"(<Column size="400 500">
                  <InputField name="Line" placeholder="名称"/><TextArea name="Area"/>
                  <InputField name="Secret" password="true" character-limit="4"/>
                </Column>)");
        line = Get<InputField>("Line");
        area = Get<InputField>("Area");
    }

    Text& Shown(const std::string& field) { return Get<Text>(field + "/Viewport/Text"); }
    bool IsCaretInView(const std::string& field, int place) {
        const Vec2 caret = Shown(field).Owner().ToWorld({Shown(field).CaretRect(place).Center(), 0});
        return Get<RectTransform>(field).ScreenRect().Contains(caret);
    }

    Handle<InputField> line, area;
};

TEST_F(InputFieldTest, KeysMoveSelectAndErase) {
    const std::pair<std::vector<std::vector<Key>>, std::string> cases[] = {
        {{}, "|"},
        {{{Left}, {Right}}, "视|网膜 optic nerve"},
        {{{Home}, {Delete}, {Right}}, "网|膜 optic nerve"},
        {{{End}, {Backspace}, {Delete}}, "视网膜 optic nerv|"},
        {{{End}, {LeftControl, Backspace}}, "视网膜 optic |"},
        {{{Home}, {Backspace}, {LeftControl, LeftShift, Right}}, "| optic nerve"},
        {{{End}, {LeftShift, Left}, {LeftControl, X}, {Home}, {LeftControl, V}}, "e|视网膜 optic nerv"},
    };
    for (const auto& [chords, expected] : cases) {
        line->SetValue("视网膜 optic nerve");
        line->Focus();
        for (const auto& chord : chords)
            hand.Strike(chord);
        hand.Type("|");
        EXPECT_EQ(line->Value(), expected);
    }
}

TEST_F(InputFieldTest, ACompositionIsShownButIsNoValue) {
    Hear(line->OnValueChanged, "value");
    Hear(line->OnEndEdit, "end");
    Hear(line->OnSubmit, "submit");
    Click("Line");
    EXPECT_TRUE(TextInput::IsActive());
    hand.Compose("jiao mo");
    hand.Strike({Return});
    EXPECT_EQ(Shown("Line").text, "jiao mo");
    EXPECT_FALSE(Get<Text>("Line/Viewport/Placeholder").IsEnabled());
    hand.Type("角膜");
    hand.Strike({Return});
    hand.Type("多余");
    EXPECT_EQ(Heard(), "value 角膜, end 角膜, submit 角膜");
    EXPECT_FALSE(TextInput::IsActive());
}

TEST_F(InputFieldTest, ThePointerPlacesTheCaretAndSelects) {
    line->SetValue("晶状体 lens");
    Click("Line", {0.9f, 0.5f});
    hand.Tap(Point("Line", {0.9f, 0.5f}));
    hand.Type("<b>");
    EXPECT_EQ(Shown("Line").PlainText(), "晶状体 <b>");
    const Vec2 start = Point("Line/Viewport", {0, 0.5f});
    hand.Drag(start, start + Vec2(2 * Shown("Line").fontSize, 0), 3);
    hand.Type("玻璃");
    EXPECT_EQ(line->Value(), "玻璃体 <b>");
}

TEST_F(InputFieldTest, LongTextScrollsToTheCaret) {
    Clipboard::SetText("一\r\n二\n三\n四\n五\n六\n七\n八\n九\n十\n百");
    Click("Line");
    hand.Strike({LeftControl, V});
    EXPECT_THAT(line->Value(), testing::StartsWith("一 二 三"));
    EXPECT_TRUE(IsCaretInView("Line", 21));

    hand.Strike({Tab});
    hand.Strike({LeftControl, V});
    EXPECT_TRUE(IsCaretInView("Area", 21));
    EXPECT_FALSE(IsCaretInView("Area", 0));
    hand.Strike({Up});
    hand.Strike({Return});
    EXPECT_THAT(area->Value(), testing::EndsWith("十\n\n百"));
    hand.Strike({LeftControl, Home});
    EXPECT_TRUE(IsCaretInView("Area", 0));
}

TEST_F(InputFieldTest, ReadOnlyTextCanBeCopiedAndASecretCannot) {
    line->SetValue("虹膜");
    line->readOnly = true;
    line->Focus();
    hand.Strike({LeftControl, X});
    hand.Type("甲");
    EXPECT_EQ(line->Value(), "虹膜");

    Click("Secret");
    hand.Type("密码12345");
    hand.Strike({LeftControl, A});
    hand.Strike({LeftControl, C});
    EXPECT_EQ(Get<InputField>("Secret").Value(), "密码12");
    EXPECT_EQ(Shown("Secret").text, "••••");
    EXPECT_EQ(Clipboard::Text(), "虹膜");
}

TEST_F(InputFieldTest, HandlersMayRewriteOrDestroyTheField) {
    line->OnValueChanged.Add([&](const std::string& text) { line->SetValue(text.substr(0, 2)); });
    Click("Line");
    hand.Type("abc");
    EXPECT_EQ(Shown("Line").text, "ab");
    EXPECT_EQ(Instantiate(At("Line"), canvas).Get<InputField>()->Value(), "ab");

    Hear(area->OnEndEdit, "end");
    area->OnValueChanged.Add([&] { At("Area").DestroyNow(); });
    area->Focus();
    hand.Type("x");
    EXPECT_EQ(Heard(), "end x");
    EXPECT_FALSE(TextInput::IsActive());
}

} // namespace
} // namespace soma::test
