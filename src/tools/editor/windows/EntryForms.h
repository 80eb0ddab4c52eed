#pragma once

#include "engine/canvas/controls/Dropdown.h"
#include "tools/editor/windows/NamesForm.h"

namespace soma {

class EntryForm : public NamesForm {
protected:
    /// Its options are the values of `ModelExtensionTypeEnum`.
    Dropdown& TypeChoice() const { return Child<Dropdown>("Dropdown_type"); }
    /// `entry` with what the form holds. It keeps its type while none is chosen.
    InfoEntry Filled(ModelExtensionInfo entry) const;
};

/// Adds an entry to the library. It has to have a Chinese name.
class ModelToolInfoAddWindow : public EntryForm {
public:
    void HideView(const Action<>& action) override;

private:
    bool Confirm() override;
};

/// Edits the view model's `ModelEditorInfo`, in the library and in the model.
class ModelToolInfoEditorWindow : public EntryForm {
public:
    void ShowView(const Action<>& action) override;
    void UpdateField(const ModelExtensionInfo& entry);

private:
    bool Confirm() override;

    ModelExtensionInfo mEdited;
};

} // namespace soma
