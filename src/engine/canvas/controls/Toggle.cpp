/*
 * Keeps a two-state control and the others of its group in step. A click and SetOn both end in
 * JoinGroup, which enrols the toggle in the group's list and switches lit rivals off through their
 * own SetOn. SetOnSilently clears the rivals' flags beforehand, so JoinGroup finds none left that
 * would report.
 */
#include "engine/canvas/controls/Toggle.h"

#include <algorithm>

namespace soma {

void Toggle::SetOn(bool on) {
    if (on == mOn)
        return;
    // Stored before JoinGroup, because LitRivals is empty for a toggle that is off. For the same
    // reason a rival that is switched off from there does not switch others in turn.
    mOn = on;
    const Handle<Toggle> self = this;
    JoinGroup();
    // A rival's handler may have destroyed this toggle or switched it back, which it has then reported.
    if (self && mOn == on)
        OnValueChanged(on);
}

void Toggle::SetOnSilently(bool on) {
    mOn = on;
    for (Toggle* rival : LitRivals())
        rival->mOn = false;
    JoinGroup();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (mGroup && mGroup != group)
        std::erase(mGroup->mToggles, this);
    // Null leaves the group: JoinGroup then returns at once.
    mGroup = group;
    JoinGroup();
}

bool Toggle::Wants(EventKind kind) const {
    return kind == EventKind::Click || Control::Wants(kind);
}

void Toggle::Receive(EventKind kind, const PointerEvent& event) {
    Control::Receive(kind, event);
    if (kind != EventKind::Click || !IsUsable())
        return;
    if (mOn && mGroup && !mGroup->allowSwitchOff)
        OnValueChanged(true);
    else
        SetOn(!mOn);
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("on", mOn);
    fields.Add("group", mGroup);
    fields.Add("checkmark", checkmark);
}

void Toggle::Created() {
    Control::Created();
    // Enrols a toggle whose group was set without SetGroup. Joining twice adds no second entry.
    JoinGroup();
}

void Toggle::ShowState(float blend) {
    Control::ShowState(blend);
    Fade(checkmark, colors::White.WithAlpha(mOn ? 1 : 0), blend);
}

void Toggle::JoinGroup() {
    if (!mGroup)
        return;
    auto& members = mGroup->mToggles;
    if (std::ranges::find(members, this, &Handle<Toggle>::Get) == members.end()) {
        // Entries of destroyed toggles are dropped only when a new one joins, so other loops over
        // the list must expect null.
        std::erase(members, nullptr);
        members.emplace_back(this);
    }
    // The rivals are a copy, since their handlers may change the group's list. mOn is read again
    // for each one: if a handler switches this toggle off, the remaining rivals stay as they are.
    for (const Handle<Toggle>& rival : LitRivals())
        if (rival && mOn)
            rival->SetOn(false);
}

std::vector<Handle<Toggle>> Toggle::LitRivals() const {
    std::vector<Handle<Toggle>> rivals;
    if (mOn && mGroup)
        for (Toggle* member : mGroup->mToggles)
            if (member && member != this && member->mOn)
                rivals.emplace_back(member);
    return rivals;
}

Toggle* ToggleGroup::LitToggle() const {
    for (Toggle* toggle : mToggles)
        if (toggle && toggle->IsOn())
            return toggle;
    return nullptr;
}

void ToggleGroup::SetAllOff() {
    if (Toggle* lit = LitToggle())
        lit->SetOn(false);
}

void ToggleGroup::Describe(Fields& fields) {
    fields.Add("allow-switch-off", allowSwitchOff);
}

} // namespace soma
