/*
 * Runs one text note: editing, dragging, highlighting and removal. Pressing its field makes it the
 * controller's current note and records where it is held, and dragging keeps that hold. Ending the
 * edit with blank text, or clicking the collapse button, destroys the note, which then takes
 * itself off the controller's list.
 */
#include "media/notes/NotePanel.h"

#include "engine/app/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/util/Util.h"
#include "media/notes/NoteController.h"

namespace soma {
namespace {

constexpr float RestingAlpha = 0.1f;

} // namespace

void NotePanel::Created() {
    mField = Util::GetChildComponent<InputField>(Owner(), "InputField");
    mField->OnEndEdit.Add(this, &NotePanel::EndEdit);
    UIEventListener::AddListener(Owner().FindDescendant("Button_收起"), EventTriggerType::OnClick,
                                 {this, &NotePanel::Dispose});

    const Handle<Graphic> background = mField->Owner().Get<Graphic>();
    // The layout's colour is captured by value, so entering restores it exactly, however often the
    // exit handler has faded the background.
    const Color color = background->color;
    UIEventListener& listener = UIEventListener::GetListener(mField->Owner());
    listener.onDown.Add(this, &NotePanel::Press);
    listener.onDrag.Add(this, &NotePanel::Drag);
    listener.onEnter.Add(this, [=] { background->color = color; });
    listener.onExit.Add(this, [=] { background->color = color.WithAlpha(RestingAlpha); });
    SetForcus(true);
}

void NotePanel::Destroyed() {
    // Asks for an existing controller only, since the note may outlive it.
    if (NoteController* hub = NoteController::Existing())
        hub->RemoveNote(this);
}

void NotePanel::SetForcus(bool focus) {
    if (focus)
        mField->Focus();
    else if (IsForcus())
        EventSystem::Select(nullptr);
}

void NotePanel::Press(const EventData& event) {
    NoteController::Instance().CurrentNotePanel = this;
    // Keeps the distance from the note's position to the pointer, so the note does not jump when a
    // drag starts. Held at (110, 55) with the note at (100, 50), the offset is (10, 5); dragging
    // to (210, 85) puts the note at (200, 80).
    if (const auto grip = GripOf(event))
        mOffset = *grip - RectTransform::Of(Owner()).AnchoredPosition();
}

void NotePanel::Drag(const EventData& event) {
    if (const auto grip = GripOf(event))
        RectTransform::Of(Owner()).SetAnchoredPosition(*grip - mOffset);
}

std::optional<Vec2> NotePanel::GripOf(const EventData& event) const {
    const auto point = RectTransform::Of(*Owner().Parent()).ScreenToLocal(event.Eventdata.position);
    if (!point)
        return std::nullopt;
    // The sheet covers the screen, and its origin is the middle.
    const Vec2 half = Vec2(Screen::Extent()) / Canvas::RootOf(Owner())->ScaleFactor() / 2.f;
    // Limits the pointer, not the note's rectangle, so part of the note may hang over the edge.
    // For 1920 by 1080 at scale 2, half is (480, 270), and a point at (600, 0) becomes (480, 0).
    return glm::clamp(*point, -half, half);
}

void NotePanel::EndEdit(const std::string& text) {
    // Text of nothing but whitespace counts as empty.
    if (strings::Trim(text).empty()) {
        Dispose();
        Log::Info("删除note ");
    }
    Log::Info("创建 {}", text);
}

} // namespace soma
