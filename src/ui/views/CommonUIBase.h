#pragma once

#include "framework/services/SimpleContext.h"
#include "resources/files/IFileOperation.h"
#include "resources/loaders/IResLoad.h"
#include "ui/views/VRUIAnimBaseView.h"

namespace soma {

/// The base of the common windows and bars.
class CommonUIBase : public VRUIAnimBaseView {
public:
    CommonUIBase() { UIPath = "Common"; }

protected:
    IResLoad* resLoad = SimpleContext::Get<IResLoad>();
    IFileOperation* fileOperation = SimpleContext::Get<IFileOperation>();
};

/// The base of the windows of the show-object viewer.
class ObjectShowerUIBase : public UIViewBase {
public:
    ObjectShowerUIBase() { UIPath = "ObjectShower"; }
};

} // namespace soma
