/*
 * Keeps the progress value, passes it on to the subclass to draw, and registers the bar as a
 * service.
 */
#include "shell/core/ProgressBarBase.h"

#include "framework/services/SimpleContext.h"

namespace soma {

void ProgressBarBase::SetProgress(float progress) {
    mProgress = progress;
    SetProgressBar(progress);
}

void ProgressBarBase::Created() {
    SimpleContext::Regist<IProgressBar>(this);
}

} // namespace soma
