#pragma once

#include <optional>

#include "engine/canvas/controls/InputField.h"
#include "media/notes/InoteInfo.h"
#include "ui/pointer/UIEventListener.h"

namespace soma {

/// A text note, which is dragged by its text field and goes away when it is left empty.
class NotePanel : public Component, public InoteInfo {
public:
    bool IsForcus() const { return mField->IsFocused(); }
    void SetForcus(bool focus);

    void Dispose() override { Owner().Destroy(); }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Press(const EventData& event);
    void Drag(const EventData& event);
    void EndEdit(const std::string& text);
    /// Where the pointer holds the note, from the middle of the sheet. It goes no further than the screen's edges.
    std::optional<Vec2> GripOf(const EventData& event) const;

    Handle<InputField> mField;
    Vec2 mOffset;
};

} // namespace soma
