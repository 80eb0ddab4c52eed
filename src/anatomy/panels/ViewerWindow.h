#pragma once

#include "anatomy/AnatomyViewModel.h"
#include "anatomy/panels/AnatomyUIController.h"
#include "anatomy/panels/AnimationUIViewBase.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/services/SimpleContext.h"

namespace soma::anatomy {

/// A window that follows the viewer's state and passes its buttons on to the registered `AnatomyUIController`.
class ViewerWindow : public AnimationUIViewBase {
protected:
    /// The button of that name runs one of the controller's operations.
    void Forward(std::string_view name, void (AnatomyUIController::*operation)()) {
        OnClick(name, [this, operation] { std::invoke(operation, *mController); });
    }

    Handle<AnatomyViewModel> mViewModel = ViewModelBinder::Add<AnatomyViewModel>();
    Handle<AnatomyUIController> mController = SimpleContext::Get<AnatomyUIController>();
};

} // namespace soma::anatomy
