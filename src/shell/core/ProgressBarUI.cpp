/*
 * Draws the loading bar on the UI canvas. Creation puts it under the canvas, registers it and
 * finds its scroll bar; text and progress are then passed to whichever controls exist.
 */
#include "shell/core/ProgressBarUI.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace soma {

void ProgressBarUI::Describe(Fields& fields) {
    fields.Add("InfoText", InfoText);
    fields.Add("ProgressBarObj", ProgressBarObj);
}

void ProgressBarUI::Created() {
    if (SceneObject* canvas = World::FindWithTag("UICanvas")) {
        Owner().SetParent(canvas, Keep::LocalPose);
        Owner().SetLocalScale(1);
        RectTransform::Of(Owner()).Stretch();
    } else {
        Log::Error("The loading bar needs a canvas with the tag \"UICanvas\"");
    }
    // Runs even without a canvas, so the service is registered in either case.
    ProgressBarBase::Created();
    if (!ProgressBarObj)
        ProgressBarObj = Owner().GetInChildren<ScrollBar>();
}

void ProgressBarUI::Show() {
    // Later siblings are drawn on top, so the bar covers windows added since it was last shown.
    Owner().SetAsLastSibling();
    ProgressBarBase::Show();
}

void ProgressBarUI::SetInfo(std::string info) {
    // The text takes its copy first, because the string is moved away below.
    if (InfoText)
        InfoText->text = info;
    ProgressBarBase::SetInfo(std::move(info));
}

void ProgressBarUI::SetProgressBar(float value) {
    if (ProgressBarObj)
        ProgressBarObj->SetHandleSize(value);
}

} // namespace soma
