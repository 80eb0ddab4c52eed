/*
 * Edits text through two places, the caret and the anchor, with the selection between them; when
 * they are equal there is none. Insert replaces the selection, so inserting nothing deletes it.
 * Word steps go by runs of characters of one sort.
 */
#include "engine/canvas/controls/EditBuffer.h"

#include "engine/core/Strings.h"

namespace soma {
namespace {

enum class Sort { Space, Letter, Ideograph, Mark };

Sort SortOf(char32_t c) {
    if (strings::IsSpace(c))
        return Sort::Space;
    if (c >= U'\u3400' && c <= U'\u9FFF')
        return Sort::Ideograph;
    const bool isAscii = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    // What no range covers is a mark, kana among them.
    return isAscii || (c >= U'\u00C0' && c < U'\u2000') ? Sort::Letter : Sort::Mark;
}

} // namespace

void EditBuffer::Assign(std::u32string text) {
    mText = std::move(text);
    // This also drops the old selection, which may lie beyond the new text.
    MoveCaret(Length());
}

std::u32string EditBuffer::Selection() const {
    return mText.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void EditBuffer::MoveCaret(int place, bool extend) {
    mCaret = std::clamp(place, 0, Length());
    if (!extend)
        mAnchor = mCaret;
}

void EditBuffer::Select(int from, int to) {
    MoveCaret(from);
    // Select(5, 2) leaves the anchor at 5 and the caret at 2.
    MoveCaret(to, true);
}

void EditBuffer::SelectWordAt(int place) {
    if (mText.empty())
        return;
    const int index = std::clamp(place, 0, Length() - 1);
    Select(RunStart(index), RunEnd(index));
}

void EditBuffer::Insert(std::u32string_view text, int limit) {
    const int start = SelectionStart();
    mText.erase(start, SelectionEnd() - start);
    // Measured after the erasure, so replaced characters make room for new ones.
    if (limit > 0)
        text = text.substr(0, std::max(limit - Length(), 0));
    mText.insert(start, text);
    MoveCaret(start + static_cast<int>(text.size()));
}

int EditBuffer::PreviousWord() const {
    int place = mCaret;
    // In "one two  " with the caret at 9, blanks lead back to 7 and the run's start to 4.
    while (place > 0 && SortOf(mText[place - 1]) == Sort::Space)
        --place;
    return place > 0 ? RunStart(place - 1) : 0;
}

int EditBuffer::NextWord() const {
    int place = mCaret;
    while (place < Length() && SortOf(mText[place]) == Sort::Space)
        ++place;
    return place < Length() ? RunEnd(place) : place;
}

int EditBuffer::RunStart(int index) const {
    while (index > 0 && SortOf(mText[index - 1]) == SortOf(mText[index]))
        --index;
    return index;
}

int EditBuffer::RunEnd(int index) const {
    while (index + 1 < Length() && SortOf(mText[index + 1]) == SortOf(mText[index]))
        ++index;
    // The place after the run's last character.
    return index + 1;
}

} // namespace soma
