#pragma once

#include <vector>

#include "engine/canvas/controls/Control.h"

namespace soma {

class ToggleGroup;

class Toggle : public Control {
public:
    /// After the new state is stored, also when code sets it, and only on a change. The one exception: a click on the
    /// lit toggle of a group that cannot be switched off reports true again.
    Action<bool> OnValueChanged;
    /// Shown while the toggle is on.
    Handle<Graphic> checkmark;

    bool IsOn() const { return mOn; }
    /// The others of the group report off before this one reports on.
    void SetOn(bool on);
    /// Neither this toggle nor the others of its group report.
    void SetOnSilently(bool on);

    ToggleGroup* Group() const { return mGroup; }
    /// A toggle that is on switches the group's others off as it joins.
    void SetGroup(ToggleGroup* group);

    bool Wants(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;
    bool IsLit() const override { return mOn; }
    void ShowState(float blend) override;

private:
    void JoinGroup();
    std::vector<Handle<Toggle>> LitRivals() const;

    bool mOn = false;
    Handle<ToggleGroup> mGroup;
};

/// At most one of its toggles is on. A toggle belongs to the group that it names, wherever it lies.
class ToggleGroup : public Component {
public:
    /// Whether a click may switch off the lit toggle. Code always may.
    bool allowSwitchOff = false;

    /// Null when none is on.
    Toggle* LitToggle() const;
    void SetAllOff();

    void Describe(Fields& fields) override;

private:
    friend class Toggle;
    std::vector<Handle<Toggle>> mToggles;
};

} // namespace soma
