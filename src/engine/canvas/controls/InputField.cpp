/*
 * Edits a string through a buffer of decoded characters and shows it on a label. The Select event
 * starts the editing; from then on UpdateSelected feeds the input events to Take, which moves the
 * caret or changes the text through Type, where typing, pasting, cutting and erasing all meet. A
 * composition stays out of the buffer and is only shown at the caret. ShowText has to run before
 * CaretMoved and ScrollTo, because both measure the label's text. EndEditing is the one way out,
 * whatever ended the focus.
 */
#include "engine/canvas/controls/InputField.h"

#include <algorithm>

#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/input/TextInput.h"
#include "engine/scene/World.h"

namespace soma {
namespace {

constexpr float MarkWidth = 2.5f;
constexpr float SelectionOpacity = 0.35f;
constexpr double BlinkPeriod = 1;
/// After that many seconds the caret stands still, so that an idle window draws nothing.
constexpr double BlinkTime = 6;
constexpr float Far = 1e6f;

/// Without control characters; in a single line a line feed becomes a blank.
std::u32string Printable(std::string_view text, bool multiline) {
    // Other control characters vanish, so "a\r\nb" becomes "a b" in a single line and keeps just
    // the line feed in several.
    std::u32string printable;
    for (const char32_t character : strings::Decode(text))
        if (character >= ' ' || (character == '\n' && multiline))
            printable += character;
        else if (character == '\n' || character == '\t')
            printable += ' ';
    return printable;
}

} // namespace

void InputField::SetValue(std::string value) {
    if (value == mValue)
        return;
    SetValueSilently(value);
    // Listeners get the local string, since one of them may replace `mValue` during the call.
    OnValueChanged(value);
}

void InputField::SetValueSilently(std::string value) {
    if (value == mValue)
        return;
    mValue = std::move(value);
    mBuffer.Assign(strings::Decode(mValue));
    ShowText();
    // An unfocused field shows the start of its text; in a focused one CaretMoved then scrolls to
    // the caret at the end.
    ScrollTo({});
    CaretMoved();
}

void InputField::Focus() {
    mBuffer.Select(0, mBuffer.Length());
    EventSystem::Select(&Owner());
}

bool InputField::Wants(EventKind kind) const {
    using enum EventKind;
    // Text that fits leaves the wheel to others.
    if (kind == Scroll)
        return MaxScroll().y > 0;
    // Without a label the field refuses the focus, which is why the code for a focused field uses
    // `mLabel` untested.
    if (kind == Select || kind == Drag)
        return IsUsable() && mLabel;
    return kind == UpdateSelected || kind == Deselect || Control::Wants(kind);
}

void InputField::Receive(EventKind kind, const PointerEvent& event) {
    Control::Receive(kind, event);
    // UpdateSelected is wanted even when unusable, so a field that is switched off while focused
    // stops editing here.
    if (kind == EventKind::Select)
        BeginEditing();
    else if (kind == EventKind::Deselect || !IsUsable())
        EndEditing();

    // For UpdateSelected the focus is tested before each input: Escape, say, ends the editing, and
    // what follows it is dropped.
    if (kind == EventKind::Scroll) {
        ScrollTo(mScroll - Vec2(0, event.scroll.y * 2 * mLabel->LineHeight()));
    } else if (kind == EventKind::Down && mFocused && mIsSelectingAll) {
        // `mIsSelectingAll` lasts from gaining the focus to the next Up, so that the first press
        // and its drag do not undo the selection.
        mBuffer.Select(0, mBuffer.Length());
        CaretMoved();
    } else if (kind == EventKind::Down && mFocused) {
        PointAt(event, Input::HeldModifiers().shift);
    } else if (kind == EventKind::Drag && mFocused && event.clickCount == 1 && !mIsSelectingAll) {
        PointAt(event, true);
    } else if (kind == EventKind::Up) {
        mIsSelectingAll = false;
    } else if (kind == EventKind::UpdateSelected)
        for (const InputEvent& input : Input::Events())
            if (mFocused)
                Take(input);
}

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("text", mValue);
    fields.Add("read-only", readOnly);
    fields.Add("character-limit", characterLimit);
    fields.Add("select-on-focus", selectsAllOnFocus);
    fields.Add("multiline", mMultiline);
    fields.Add("password", mPassword);
    fields.Add("label", mLabel);
    fields.Add("hint", mPlaceholder);
    fields.Add("marks", mMarks);
}

void InputField::Created() {
    Control::Created();
    if (mLabel) {
        // Typed tags must appear as typed, and the label's indices must match the buffer's.
        mLabel->markup = false;
        mLabel->wrap = mMultiline;
    }
    mBuffer.Assign(strings::Decode(mValue));
    ShowText();
    ScrollTo({});
}

void InputField::LateUpdate() {
    Control::LateUpdate();
    ShowMarks();
}

void InputField::Disabled() {
    Control::Disabled();
    EndEditing();
}

void InputField::BeginEditing() {
    mFocused = true;
    mIsSelectingAll = selectsAllOnFocus;
    mCaretMovedAt = Clock::UnscaledTime();
    // A read-only field still takes the focus, for selecting and copying.
    if (!readOnly)
        TextInput::Begin();
}

void InputField::EndEditing() {
    // Clearing the selection below can send a Deselect back here; the flag, already down, ends
    // that second call.
    if (!std::exchange(mFocused, false))
        return;
    TextInput::End();
    // If another object has been selected meanwhile, it keeps the selection.
    if (EventSystem::Selected() == &Owner())
        EventSystem::Select(nullptr);
    mComposition.clear();
    mCompositionCaret = 0;
    ShowText();
    ScrollTo({0, mScroll.y});
    // `auto(mValue)` passes a copy, which outlives whatever a listener does to the field.
    if (!World::IsShuttingDown())
        OnEndEdit(auto(mValue));
}

void InputField::PointAt(const PointerEvent& event, bool extend) {
    const auto point = mLabel->Transform().ScreenToLocal(event.position);
    // During a composition the label holds characters the buffer lacks, so an index from one would
    // be wrong in the other.
    if (!point || !mComposition.empty())
        return;
    // One click places the caret, two take a word, more take everything. In a password two clicks
    // already take everything, as a word's bounds would give away what it contains.
    if (event.clickCount == 1)
        mBuffer.MoveCaret(mLabel->IndexAt(*point), extend);
    else if (event.clickCount == 2 && !mPassword)
        mBuffer.SelectWordAt(mLabel->IndexAt(*point));
    else
        mBuffer.Select(0, mBuffer.Length());
    CaretMoved();
}

void InputField::Take(const InputEvent& event) {
    // While a composition is open, keys belong to the input method. Letters arrive as TextEvent,
    // not as keys.
    if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down && mComposition.empty()) {
        TakeKey(*key);
    } else if (const auto* text = std::get_if<TextEvent>(&event)) {
        // The finished text replaces the composition.
        mComposition.clear();
        mCompositionCaret = 0;
        Type(text->text);
    } else if (const auto* composition = std::get_if<CompositionEvent>(&event); composition && !readOnly) {
        mComposition = Printable(composition->text, false);
        mCompositionCaret = std::clamp(composition->caret, 0, static_cast<int>(mComposition.size()));
        ShowText();
        CaretMoved();
    }
}

void InputField::TakeKey(const KeyEvent& key) {
    const bool byWord = key.modifiers.control;
    // Movement comes first; places out of range, such as -1, are clamped by MoveCaret.
    if (const auto place = PlaceAfter(key)) {
        mBuffer.MoveCaret(*place, key.modifiers.shift);
        CaretMoved();
    } else if (key.key == Key::Backspace) {
        EraseTo(byWord ? mBuffer.PreviousWord() : mBuffer.Caret() - 1);
    } else if (key.key == Key::Delete) {
        EraseTo(byWord ? mBuffer.NextWord() : mBuffer.Caret() + 1);
    } else if (key.key == Key::Return && mMultiline) {
        Type("\n");
    } else if (key.key == Key::Return) {
        // Listeners to the end of editing may destroy this field, so the handle is checked before
        // members are touched again.
        const Handle<InputField> self = this;
        EndEditing();
        if (self)
            OnSubmit(auto(mValue));
    } else if (key.key == Key::Escape) {
        EndEditing();
    } else if (key.key == Key::Tab) {
        FocusNeighbour(key.modifiers.shift ? -1 : 1);
    } else if (key.modifiers.control) {
        TakeShortcut(key.key);
    }
}

void InputField::TakeShortcut(Key key) {
    if (key == Key::A) {
        mBuffer.Select(0, mBuffer.Length());
    } else if (key == Key::V && !Clipboard::Text().empty()) {
        Type(Clipboard::Text());
    } else if ((key == Key::C || key == Key::X) && mBuffer.HasSelection() && !mPassword) {
        // Read-only text can be copied; cutting it only copies, as Type then does nothing.
        Clipboard::SetText(strings::Encode(mBuffer.Selection()));
        if (key == Key::X)
            Type({});
    }
}

std::optional<int> InputField::PlaceAfter(const KeyEvent& key) const {
    const bool far = key.modifiers.control;
    const bool collapses = mBuffer.HasSelection() && !key.modifiers.shift;
    const auto caretX = [&] { return mLabel->CaretRect(mBuffer.Caret()).min.x; };
    switch (key.key) {
    case Key::Left:
        // Without shift, an arrow first collapses the selection to its edge: with 3 to 7 selected,
        // Left gives 3 and Right 7.
        return far ? mBuffer.PreviousWord() : collapses ? mBuffer.SelectionStart() : mBuffer.Caret() - 1;
    case Key::Right:
        return far ? mBuffer.NextWord() : collapses ? mBuffer.SelectionEnd() : mBuffer.Caret() + 1;
    case Key::Up:
        return PlaceOnLine(caretX(), 1);
    case Key::Down:
        return PlaceOnLine(caretX(), -1);
    case Key::Home:
        return far ? 0 : PlaceOnLine(-Far, 0);
    case Key::End:
        return far ? mBuffer.Length() : PlaceOnLine(Far, 0);
    default:
        return std::nullopt;
    }
}

// Works on the lines as shown, so in wrapped text Home and End stop at the visible line. `x` may
// lie far outside it to reach an end; y points up, so 1 is the line above.
int InputField::PlaceOnLine(float x, int linesUp) const {
    const Rect caret = mLabel->CaretRect(mBuffer.Caret());
    return mLabel->IndexAt({x, caret.Center().y + static_cast<float>(linesUp) * caret.Height()});
}

void InputField::Type(std::string_view text) {
    if (readOnly)
        return;
    mBuffer.Insert(Printable(text, mMultiline), characterLimit);
    const std::string value = strings::Encode(mBuffer.Characters());
    // Typing at the limit or erasing at the start leaves the text equal, and then no event is
    // sent.
    const bool changed = std::exchange(mValue, value) != value;
    ShowText();
    CaretMoved();
    if (changed)
        OnValueChanged(value);
}

void InputField::EraseTo(int place) {
    // Selects from the caret to `place` and lets Type remove it; an existing selection is removed
    // instead. A read-only field must not be left with a new selection.
    if (!mBuffer.HasSelection() && !readOnly)
        mBuffer.MoveCaret(place, true);
    Type({});
}

void InputField::FocusNeighbour(int step) {
    auto fields = Owner().Root().GetAllInChildren<InputField>();
    std::erase_if(fields, [](const InputField* field) {
        return !field->IsRunning() || !field->IsUsable() || field->Owner().IsCollapsed();
    });
    if (fields.empty())
        return;
    const auto index = std::ranges::find(fields, this) - fields.begin();
    // Adding the count keeps the remainder from going negative: of three fields, going back from 0
    // gives (0 - 1 + 3) % 3 = 2.
    fields[(index + step + std::ssize(fields)) % std::ssize(fields)]->Focus();
}

void InputField::ShowText() {
    std::u32string shown = mBuffer.Characters();
    shown.insert(mBuffer.Caret(), mComposition);
    // One dot for each character, so places on the label still fit the buffer.
    if (mPassword)
        std::ranges::fill(shown, U'•');
    if (mLabel)
        mLabel->text = strings::Encode(shown);
    // A composition counts as text here and hides the hint.
    if (mPlaceholder)
        mPlaceholder->SetEnabled(shown.empty());
}

void InputField::ShowMarks() {
    if (!mMarks)
        return;
    mMarks->marks.clear();
    if (!mFocused)
        return;
    // Marks count from the label's lower left corner, not from its pivot.
    const Vec2 corner = mLabel->Transform().LocalRect().min;
    const auto mark = [&](Vec2 min, Vec2 max, float opacity) {
        mMarks->marks.push_back({{min - corner, max - corner}, opacity});
    };
    // A selection is shaded over the full line height; a composition gets a thin opaque underline
    // instead.
    if (mComposition.empty())
        for (const Rect& line : mLabel->SelectionRects(mBuffer.SelectionStart(), mBuffer.SelectionEnd()))
            mark(line.min, line.max, SelectionOpacity);
    else
        for (const Rect& line : mLabel->SelectionRects(mBuffer.Caret(), mBuffer.Caret() + std::ssize(mComposition)))
            mark(line.min, {line.max.x, line.min.y + MarkWidth}, 1);
    if (readOnly)
        return;

    const Rect caret = mLabel->CaretRect(ShownCaret());
    const double age = Clock::UnscaledTime() - mCaretMovedAt;
    // Shown at an age of 0.3 s, hidden at 0.7, steady after 6. Each move restarts the count, so
    // the caret is visible while typing.
    if (age > BlinkTime || std::fmod(age, BlinkPeriod) < BlinkPeriod / 2)
        mark(caret.min + Vec2(-MarkWidth / 2, MarkWidth), caret.max + Vec2(MarkWidth / 2, -MarkWidth), 1);
    const SceneObject& label = mLabel->Owner();
    // Reported in the hidden half of the blink too, so that the place for text input stays
    // current.
    TextInput::SetCaretRect({label.ToWorld({caret.min, 0}), label.ToWorld({caret.max, 0})});
}

void InputField::CaretMoved() {
    if (!mFocused)
        return;
    mCaretMovedAt = Clock::UnscaledTime();
    const Rect caret = mLabel->CaretRect(ShownCaret());
    const Rect view = mLabel->Transform().LocalRect();
    // The smallest and largest scroll that show the caret. In a view from 0 to 200 with the caret
    // at 250 they are 50 and 250: a scroll of 0 becomes 50, one of 100 stays.
    const Vec2 least{caret.max.x - view.max.x, view.min.y - caret.min.y};
    const Vec2 most{caret.min.x - view.min.x, view.max.y - caret.max.y};
    ScrollTo(glm::min(glm::max(mScroll, least), most));
}

void InputField::ScrollTo(Vec2 scroll) {
    mScroll = glm::clamp(scroll, Vec2{}, MaxScroll());
    // Scrolling on moves the label left and up.
    if (mLabel)
        mLabel->Transform().SetAnchoredPosition({-mScroll.x, mScroll.y});
}

Vec2 InputField::MaxScroll() const {
    if (!mLabel)
        return {};
    const Rect view = mLabel->Transform().LocalRect();
    // An index past any text stands for the place after the last character.
    const Rect end = mLabel->CaretRect(std::numeric_limits<int>::max());
    // Never below zero, as ScrollTo needs for its clamp. With the view's bottom at -100 and the
    // text's at -160, several lines can scroll by 60.
    return glm::max(mMultiline ? Vec2(0, view.min.y - end.min.y) : Vec2(end.max.x - view.max.x, 0), 0.f);
}

} // namespace soma
