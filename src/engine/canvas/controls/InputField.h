#pragma once

#include <string>

#include "engine/canvas/controls/Control.h"
#include "engine/canvas/controls/EditBuffer.h"
#include "engine/canvas/controls/TextMarks.h"
#include "engine/canvas/text/Text.h"
#include "engine/input/InputEvent.h"

namespace soma {

/// Editable text. Enter (in a single line), Escape, Tab or a press elsewhere ends the editing and keeps the text.
class InputField : public Control {
public:
    /// After the new text is stored, also when code sets it, and only on a change.
    Action<const std::string&> OnValueChanged;
    /// When the field loses the focus, changed or not.
    Action<const std::string&> OnEndEdit;
    /// Enter in a single line, after `OnEndEdit`.
    Action<const std::string&> OnSubmit;

    /// The text can still be selected and copied.
    bool readOnly = false;
    /// In characters, for what the user enters; 0 is no limit.
    int characterLimit = 0;
    /// The press that gives the focus selects all, so that what is typed replaces the text: for a value that is
    /// offered, such as the one used last.
    bool selectsAllOnFocus = false;

    const std::string& Value() const { return mValue; }
    void SetValue(std::string value);
    void SetValueSilently(std::string value);

    bool IsFocused() const { return mFocused; }
    /// Takes the focus and selects all.
    void Focus();

    bool Wants(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void LateUpdate() override;
    void Disabled() override;
    bool IsLit() const override { return mFocused; }

private:
    void BeginEditing();
    void EndEditing();
    void PointAt(const PointerEvent& event, bool extend);

    void Take(const InputEvent& event);
    void TakeKey(const KeyEvent& key);
    void TakeShortcut(Key key);
    std::optional<int> PlaceAfter(const KeyEvent& key) const;
    int PlaceOnLine(float x, int linesUp) const;
    void Type(std::string_view text);
    void EraseTo(int place);
    void FocusNeighbour(int step);

    void ShowText();
    void ShowMarks();
    /// Brings the caret into view and restarts its blinking.
    void CaretMoved();
    void ScrollTo(Vec2 scroll);
    Vec2 MaxScroll() const;
    int ShownCaret() const { return mBuffer.Caret() + mCompositionCaret; }

    std::string mValue;
    bool mMultiline = false;
    bool mPassword = false;
    Handle<Text> mLabel;
    Handle<Graphic> mPlaceholder;
    Handle<TextMarks> mMarks;

    EditBuffer mBuffer;
    /// What the input method has not committed yet. It is shown at the caret and is no part of the value.
    std::u32string mComposition;
    int mCompositionCaret = 0;
    bool mFocused = false;
    /// The focus came with `selectsAllOnFocus`, and the press that brought it has not ended.
    bool mIsSelectingAll = false;
    double mCaretMovedAt = 0;
    /// To the right and down.
    Vec2 mScroll;
};

} // namespace soma
