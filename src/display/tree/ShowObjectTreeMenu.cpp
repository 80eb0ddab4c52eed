/*
 * The button that opens the structure tree, and the window that lists it. The rows are loaded anew
 * at each update and dropped on hiding.
 */
#include "display/tree/ShowObjectTreeMenu.h"

#include "display/viewer/ShowObjectManager.h"
#include "engine/assets/Builtin.h"
#include "engine/scene/Template.h"
#include "ui/UIEventCode.h"

namespace soma {

void ModelLeftControlBar::InitView() {
    ObjectShowerUIBase::InitView();
    OnClick("Button_目录", [] { ShowWindow("ShowObjectTreeMenu"); });
}

void ShowObjectTreeMenu::InitView() {
    ObjectShowerUIBase::InitView();
    OnClick("btn_close", [this] { HideSelf(); });
    // The rows stand for parts of the loaded model, so the window does not outlast it.
    ShowObjectManager::Instance().UnloadAction.Add(this, [this] { HideSelf(); });
    mRows.OnInit(Builtin::Load<Template>("ModelTreeButton"), Child<RecyclingList>("."));
}

void ShowObjectTreeMenu::UpdateView(const Any& uiData) {
    ObjectShowerUIBase::UpdateView(uiData);
    mRows.Clear();
    // Starts at the root's children, so the root itself gets no row.
    mRows.LoadData(ShowObjectManager::Instance().GetMenuData()->ChildData);
}

void ShowObjectTreeMenu::HideView(const Action<>& action) {
    mRows.Clear();
    ObjectShowerUIBase::HideView(action);
}

} // namespace soma
