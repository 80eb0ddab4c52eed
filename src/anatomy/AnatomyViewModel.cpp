/*
 * Resets and describes the state that the viewer's parts share. Clear() works through the same
 * properties and actions that others listen to, so each change may call handlers while the rest is
 * still to be reset.
 */
#include "anatomy/AnatomyViewModel.h"

namespace soma::anatomy {

void AnatomyViewModel::Clear() {
    // -1 marks a reset, as distinct from 0, which is an empty selection.
    CmdStackCount.SetValue(-1);
    CurrentSelectedCount.SetValue(-1);
    ModelInfo.SetValue(nullptr);
    currentSelectObject.SetValue(nullptr);
    currentClickObject.SetValue(nullptr);
    CurrentSelectedAnatomyModelViews.Clear();
    CurrentModelViews.Clear();
    CurrentSelectedModelViews.Clear();
    CurrentHideAnatomyModelViews.Clear();
    EnableAnim.SetValue(false);
    // These three are actions: calling them tells their handlers to switch off, and no value is
    // stored here.
    SetEnableMarkpoint(false);
    SetEnableHotpoint(false);
    SetEnableMemuBtn(false);
    // The list of all parts goes last, so handlers called by the changes above still find it
    // filled.
    CurrentAnatomyModelViews.Clear();
}

// Lists the bindable properties and observable lists under their member names. Plain members and
// actions are left out, so a new property needs a line here to be found by name.
void AnatomyViewModel::Describe(Fields& fields) {
    fields.Add("BundelInfoDataConfig", BundelInfoDataConfig);
    fields.Add("ModelNameCn", ModelNameCn);
    fields.Add("CurrentCameraBasicData", CurrentCameraBasicData);
    fields.Add("ModelStackCount", ModelStackCount);
    fields.Add("EnableAnim", EnableAnim);
    fields.Add("OpenAR", OpenAR);
    fields.Add("CurrentExtensionList", CurrentExtensionList);
    fields.Add("CmdStackCount", CmdStackCount);
    fields.Add("CurrentSelectedCount", CurrentSelectedCount);
    fields.Add("currentSelectObject", currentSelectObject);
    fields.Add("currentClickObject", currentClickObject);
    fields.Add("CurrentTagType", CurrentTagType);
    fields.Add("CurrentAnatomyModelViews", CurrentAnatomyModelViews);
    fields.Add("CurrentSelectedAnatomyModelViews", CurrentSelectedAnatomyModelViews);
    fields.Add("CurrentHideAnatomyModelViews", CurrentHideAnatomyModelViews);
    fields.Add("CurrentModelViews", CurrentModelViews);
    fields.Add("CurrentSelectedModelViews", CurrentSelectedModelViews);
    fields.Add("systemToolCount", systemToolCount);
    fields.Add("ModelInfo", ModelInfo);
    fields.Add("InfoPanelVisible", InfoPanelVisible);
    fields.Add("AnatomyInfoPanelHeight", AnatomyInfoPanelHeight);
    fields.Add("MenuListActive", MenuListActive);
    fields.Add("RightMultiBtnActive", RightMultiBtnActive);
    fields.Add("UIWindowActive", UIWindowActive);
    fields.Add("UIHidden", UIHidden);
}

} // namespace soma::anatomy
