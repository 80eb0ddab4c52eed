#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace soma {

/// A text with a caret and a selection. Places count characters and lie between them.
class EditBuffer {
public:
    const std::u32string& Characters() const { return mText; }
    int Length() const { return static_cast<int>(mText.size()); }
    /// The caret goes to the end.
    void Assign(std::u32string text);

    int Caret() const { return mCaret; }
    int SelectionStart() const { return std::min(mCaret, mAnchor); }
    int SelectionEnd() const { return std::max(mCaret, mAnchor); }
    bool HasSelection() const { return mCaret != mAnchor; }
    std::u32string Selection() const;

    /// Places are clamped. `extend` keeps the selection's other end where it is.
    void MoveCaret(int place, bool extend = false);
    void Select(int from, int to);
    void SelectWordAt(int place);

    /// Takes the place of the selection. With a `limit` above 0, what would make the text longer is dropped.
    void Insert(std::u32string_view text, int limit = 0);

    /// From the caret. A run of letters and digits is a word, and so is a run of ideographs.
    int PreviousWord() const;
    int NextWord() const;

private:
    int RunStart(int index) const;
    int RunEnd(int index) const;

    std::u32string mText;
    int mCaret = 0;
    int mAnchor = 0;
};

} // namespace soma
