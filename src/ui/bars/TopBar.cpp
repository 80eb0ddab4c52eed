/*
 * Fills the caption and the buttons when the view is set up, and releases the buttons before the
 * base class's own disposal.
 */
#include "ui/bars/TopBar.h"

#include "ui/bars/UIGlobeVariable.h"

namespace soma {

void TopBar::InitView() {
    CommonUIBase::InitView();
    mButtons = {Child("Button"), UIGlobeVariable::TopBarActions};
    mButtons.CreateButtonList();
    SetModuleName();
}

void TopBar::SetModuleName() {
    SetText("GuidText", UIGlobeVariable::TopBarModuleName);
    // An empty name hides the caption's parent, not just its text.
    Child("GuidText").Parent()->SetActive(!UIGlobeVariable::TopBarModuleName.empty());
}

void TopBar::Dispose() {
    mButtons.Dispose();
    CommonUIBase::Dispose();
}

} // namespace soma
