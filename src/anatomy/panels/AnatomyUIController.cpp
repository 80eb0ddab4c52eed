/*
 * Carries out what the windows ask for without holding any state of its own. Operations on the
 * model go out as messages, marks go to the registered mark control, and the rest opens windows,
 * steps back in the model stack or writes to the view model. Services are looked up at each call,
 * so one registered later is picked up by the next request.
 */
#include "anatomy/panels/AnatomyUIController.h"

#include "anatomy/manager/AnatomyManager.h"
#include "anatomy/operations/AnatomyMessageType.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/services/SimpleContext.h"
#include "media/captures/ImageShowWinow.h"
#include "ui/UIEventCode.h"
#include "ui/managers/UIManager.h"

namespace soma::anatomy {
namespace {

// Without a registered messenger the request is dropped silently.
void Broadcast(AnatomyMessageType event, const auto&... arguments) {
    if (auto* messenger = SimpleContext::Get<IMessenger>())
        messenger->Broadcast(event, arguments...);
}

void ShowMarks(const std::string& type, bool on) {
    auto* marks = SimpleContext::Get<IMarkPointCtrl>();
    // The type matters only for showing. Off for "MK" hides "HT" marks as well, so a caller
    // changing kinds must send the off before the on.
    if (marks && on)
        marks->ShowByType(type);
    else if (marks)
        marks->Hide();
}

} // namespace

void AnatomyUIController::OnSelectState(bool isMulti) {
    Broadcast(AnatomyMessageType::SELECT_MULTI, isMulti);
}

void AnatomyUIController::HideSelected() {
    Broadcast(AnatomyMessageType::HIDE_SELECTION);
}

void AnatomyUIController::HideOther() {
    Broadcast(AnatomyMessageType::HIDE_OTHER);
}

void AnatomyUIController::SelectOther() {
    Broadcast(AnatomyMessageType::INVERT_SELECTION);
}

void AnatomyUIController::TransparentSelected() {
    Broadcast(AnatomyMessageType::TRANSPARENT_SELECTION);
}

void AnatomyUIController::TransparentOther() {
    Broadcast(AnatomyMessageType::TRANSPARENT_OTHER);
}

void AnatomyUIController::OnResetModel() {
    Broadcast(AnatomyMessageType::RESET);
}

void AnatomyUIController::Undo() {
    Broadcast(AnatomyMessageType::CANCEL);
}

void AnatomyUIController::OnForcus() {
    Broadcast(AnatomyMessageType::FORCUS);
}

void AnatomyUIController::OnDragMove(bool on) {
    Broadcast(AnatomyMessageType::DRAG_MOVE, on);
}

// Event names differ from the method names in places: this mode travels as ANATOMY with its state,
// and Undo is sent as CANCEL.
void AnatomyUIController::OnHideModel(bool on) {
    Broadcast(AnatomyMessageType::ANATOMY, on);
}

void AnatomyUIController::OnMarkPoint(bool on) {
    ShowMarks("MK", on);
}

void AnatomyUIController::OnHotPoint(bool on) {
    ShowMarks("HT", on);
}

void AnatomyUIController::OnScreenShot(Action<> shotCallBack) {
    ImageShowWinow::ShowScreenShot(std::move(shotCallBack));
}

void AnatomyUIController::OnNote() {
    ShowWindow("NoteControlWindow");
}

void AnatomyUIController::OnSetUp() {
    ShowWindow("SystemSetWindow");
}

void AnatomyUIController::OnHelp() {
    ShowWindow("HelpWindow");
}

void AnatomyUIController::OnHideUI(bool hide) {
    // UIHidden is set before the views are frozen or brought back, so its listeners hear of the
    // change first.
    ViewModelBinder::Add<AnatomyViewModel>().UIHidden.SetValue(hide);
    if (hide)
        UIManager::Instance().FreezeCurrentShowUIViews();
    else
        UIManager::Instance().ReShowFreezeUIViews();
}

void AnatomyUIController::OnBackModel() {
    AnatomyManager::Instance().BackOff();
}

void AnatomyUIController::OnVisibleInfoPanle(bool visible) {
    ViewModelBinder::Add<AnatomyViewModel>().InfoPanelVisible.SetValue(visible);
}

} // namespace soma::anatomy
