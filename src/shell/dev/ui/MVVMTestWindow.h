/*
 * Declares a window and its view model, where mRows mirrors btnList position by position and so
 * must change in step with it.
 */
#pragma once

#include "framework/binding/ViewModelBinder.h"
#include "framework/collections/ObservableList.h"
#include "ui/views/UIViewBase.h"
#include "ui/views/UIViewStyleViewModel.h"

namespace soma {

class MyTestViewModel : public ViewModelBase {
public:
    BindableProperty<std::string> Name{"ssss"};
    ObservableList<std::string> btnList;

    // Lists only Name, which the window binds by that string; it follows btnList through the
    // list's own events.
    void Describe(Fields& fields) override { fields.Add("Name", Name); }
};

/// Its controls only change view models, and all that it shows comes back through bindings.
class MVVMTestWindow : public UIViewBase {
public:
    MVVMTestWindow() { Log::Info("初始化界面MVVMTestWindow"); }

    void InitView() override;

private:
    void WireControls();
    void AddRow(const std::string& text);
    void RemoveRow(int index);
    void SetBackground(Color color);
    void SetTextSize(int size);

    MyTestViewModel& mViewModel = ViewModelBinder::Add<MyTestViewModel>();
    UIViewStyleViewModel& mStyle = ViewModelBinder::Add<UIViewStyleViewModel>();
    std::vector<Handle<SceneObject>> mRows;
    // Only ever rises, so labels are not reused: add two, remove one, and the next is "new button
    // 3".
    int mRowsAdded = 0;
};

} // namespace soma
