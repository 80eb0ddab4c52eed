#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/Control.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/text/Text.h"

namespace soma {

/// Shows one of several options; a click opens the list of them above everything else on the canvas.
class Dropdown : public Control {
public:
    /// After the new value is stored, also when code sets it, and only on a change.
    Action<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return mOptions; }
    /// The index of the chosen option, or -1 for none.
    int Value() const { return mValue; }
    /// The value is clamped.
    void SetValue(int value);
    void SetValueSilently(int value);

    bool IsOpen() const { return mPopup; }
    void Open();
    void Close();

    bool Wants(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Update() override;
    void Disabled() override;
    bool IsLit() const override { return IsOpen(); }

private:
    void AddItems(SceneObject& content);
    void Place(ScrollView& list) const;

    std::vector<std::string> mOptions;
    int mValue = 0;
    Handle<Text> mCaption;
    /// An inactive scroll view with one toggle in its content, copied on opening.
    Handle<ScrollView> mList;
    Handle<SceneObject> mPopup;
};

} // namespace soma
