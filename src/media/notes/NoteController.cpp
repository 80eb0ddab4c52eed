/*
 * Passes each request of the pen tool on as an event, and keeps note mode and the list of placed
 * notes. The window calls in, and the painter's sheet listens to the events. Open locks the
 * camera; Close and Clear both unlock it through Release, which also resets the note state.
 */
#include "media/notes/NoteController.h"

#include <array>

#include "camera/CameraCode.h"
#include "engine/core/Log.h"
#include "framework/bus/ManagerCenter.h"
#include "framework/services/SimpleContext.h"
#include "media/captures/ImageManager.h"
#include "media/notes/NotePanel.h"
#include "resources/loaders/IResLoad.h"
#include "ui/managers/UIManager.h"

namespace soma {
namespace {

// Indexed by the size toggles, so their number and the range in the header have to match the
// entries here.
constexpr std::array BrushSizes{0.2f, 0.5f, 1.f, 2.f};

// The handlers run before the line is logged, so whatever they log comes first.
void Request(const Action<>& event, std::string_view logLine) {
    event();
    Log::Info("{}", logLine);
}

} // namespace

void NoteController::Open() {
    OnOpenBrush();
    SetBrushSize(0);
    SetBrushColor(colors::Red);
    Log::Info("启动注释功能");
    UIManager::Instance().FreezeCurrentShowUIViews();
    ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_LOCK);
    noteList.clear();
}

void NoteController::Close() {
    Request(OnClose, "关闭注释功能");
    // The list is emptied before the notes are disposed, because a note that is destroyed calls
    // RemoveNote, which would otherwise erase from the list during the loop. A second Close finds
    // no notes. Handles whose note is already gone are skipped.
    for (InoteInfo* note : std::exchange(noteList, {}))
        if (note)
            note->Dispose();
    Release();
    if (UIManager* windows = UIManager::Existing())
        windows->ReShowFreezeUIViews();
}

void NoteController::Clear() {
    OnClose();
    Release();
}

void NoteController::Release() {
    ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_UNLOCK);
    noteList.clear();
    // A leftover current note would make the next tap on the background end it instead of adding a
    // note.
    CurrentNotePanel = nullptr;
    mIsNoteSwitch = false;
}

void NoteController::SetBrushColor(Color color) {
    OnSetBrushColor(color);
    Log::Info("设置笔刷颜色{}", color);
}

void NoteController::SetBrushSize(int index) {
    // An index out of range is logged and raises no event, so the brush keeps its size. The signed
    // ssize avoids comparing a negative index as unsigned.
    if (index < 0 || index >= std::ssize(BrushSizes))
        return Log::Error("there is no brush size {}", index);
    OnSetBrushSize(BrushSizes[index]);
    Log::Info("设置笔刷大小{}", BrushSizes[index]);
}

void NoteController::OpenBrush() {
    Request(OnOpenBrush, "打开笔刷大小");
}

void NoteController::CloseBrush() {
    Request(OnCloseBrush, "关闭笔刷大小");
}

void NoteController::OpenEraser() {
    Request(OnOpenEraser, "打开橡皮");
}

void NoteController::CloseEraser() {
    Request(OnCloseEraser, "关闭橡皮");
}

void NoteController::OpenArrow() {
    Request(OnOpenArrow, "打开箭头");
}

void NoteController::CloseArrow() {
    Request(OnCloseArrow, "关闭箭头");
}

void NoteController::Undo() {
    Request(OnUndo, "执行撤销");
}

void NoteController::Redo() {
    Request(OnRedo, "取消撤销");
}

void NoteController::OnSave() {
    ImageManager::Instance().Capture(false);
}

void NoteController::OpenNote() {
    mIsNoteSwitch = true;
    Request(OnOpenNote, "开启添加笔记功能");
}

// Raises no event, so the caller updates its own view. Notes that were placed stay.
void NoteController::CloseNote() {
    Log::Info("关闭添加笔记功能");
    mIsNoteSwitch = false;
}

void NoteController::AddNote(SceneObject& parent, Vec3 position) {
    // After a press on a note has made it current, the first tap elsewhere only clears it, and the
    // second adds a note. The clearing happens outside note mode too.
    if (CurrentNotePanel)
        CurrentNotePanel = nullptr;
    else if (mIsNoteSwitch)
        PlaceNote("Bundles/UI/ObjectShower/ModelNotePanel", parent, position);
}

InoteInfo* NoteController::PlaceNote(const std::string& templateId, SceneObject& parent, Vec3 position) {
    auto* loader = SimpleContext::Get<IResLoad>();
    SceneObject* panel = loader ? loader->LoadGameObject(templateId, &parent) : nullptr;
    if (!panel)
        return nullptr;
    panel->SetLocalScale(1);
    RectTransform::Of(*panel).SetAnchoredPosition(position);
    // Joining the list is what lets Close dispose the note later.
    return noteList.emplace_back(panel->Add<NotePanel>());
}

void NoteController::RemoveNote(const InoteInfo* note) {
    // Does nothing for a note that is not listed, as when Close has already taken the list.
    if (std::erase(noteList, note) > 0 && CurrentNotePanel == note)
        CurrentNotePanel = nullptr;
}

} // namespace soma
