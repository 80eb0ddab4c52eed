/*
 * Data runs in a circle: a control changes a view model, the view model's binding or list event
 * calls a method here, and that method changes what is shown. WireControls makes the first half of
 * the circle and InitView the second.
 */
#include "shell/dev/ui/MVVMTestWindow.h"

#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/UIUtil.h"

namespace soma {

void MVVMTestWindow::InitView() {
    UIViewBase::InitView();
    WireControls();
    mViewModel.Bind<std::string>("Name", {this, [this](const std::string& name) { SetText("NameText", name); }});
    mViewModel.btnList.OnAdd.Add(this, &MVVMTestWindow::AddRow);
    mViewModel.btnList.OnRemoveAt.Add(this, &MVVMTestWindow::RemoveRow);
    mStyle.Bind<Color>("WindowBgColor", {this, &MVVMTestWindow::SetBackground});
    mStyle.Bind<int>("ButtonTextMiddleSize", {this, &MVVMTestWindow::SetTextSize});
    // Applies the present colour at once instead of waiting for the property to change.
    SetBackground(mStyle.WindowBgColor.Value());
}

void MVVMTestWindow::WireControls() {
    OnClick("Button_add", [this] { mViewModel.btnList.Add(fmt::format("new button {}", ++mRowsAdded)); });
    // Removes the oldest row; on an empty list the click does nothing.
    OnClick("Button_remove", [this] {
        if (mViewModel.btnList.Count() > 0)
            mViewModel.btnList.RemoveAt(0);
    });
    Child<InputField>("InputField").OnValueChanged.Add(this, [this](const std::string& text) {
        mViewModel.Name.SetValue(text);
    });
}

void MVVMTestWindow::AddRow(const std::string& text) {
    SceneObject& row = UIUtil::CreateButton(Child("ImagePanel"));
    row.SetActive(true);
    row.GetInChildren<Text>()->text = text;
    // Appended like the list entry, so that a row and its text share one index, on which RemoveRow
    // relies.
    mRows.emplace_back(row);
}

void MVVMTestWindow::RemoveRow(int index) {
    // Destroyed before the erase, which drops the handle to it.
    mRows.at(index)->Destroy();
    mRows.erase(mRows.begin() + index);
}

void MVVMTestWindow::SetBackground(Color color) {
    UIObject->GetOrAdd<Image>().color = color;
}

void MVVMTestWindow::SetTextSize(int size) {
    // Reaches hidden texts as well. A row added afterwards keeps the size it was created with
    // until the next change.
    for (Text* text : UIObject->GetAllInChildren<Text>(Search::InactiveToo))
        text->fontSize = static_cast<float>(size);
}

} // namespace soma
