#pragma once

#include <memory>

#include "media/notes/Painter.h"
#include "ui/views/CommonUIBase.h"

namespace soma {

/// The pen tool: a sheet over the whole screen, and a bar with pen, arrow, undo, save and close.
class NoteControlWindow : public CommonUIBase {
public:
    NoteControlWindow();

    void InitView() override;
    void ShowView(const Action<>& action) override;
    void HideView(const Action<>& action) override;
    void Dispose() override;

private:
    void ConnectColorsAndSizes();
    void ConnectTools();
    void ChooseSize(int index);
    void AddNote(const EventData& event);
    void Save();
    void SetBarsActive(bool active);
    /// While the pen or the arrow is lit, as it is from the first opening on.
    void ShowColorsAndSizes();
    /// Notes and drawing take turns: in note mode no tool is lit, and so the colours and sizes are hidden.
    void FollowNoteMode();
    void SetBtnActive();
    void Close();
    void Reset();

    std::unique_ptr<notes::Painter> mPainter;
    int mSize = 0;
    /// False from a save until its window is done: the tools then do not answer.
    bool mIsActive = true;
};

} // namespace soma
