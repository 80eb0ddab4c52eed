/*
 * Gives the packaging popups their common bundle, their type of popup with a background, and the
 * `IZIP` service, looked up on each call.
 */
#pragma once

#include "framework/services/SimpleContext.h"
#include "tools/packaging/IZIP.h"
#include "ui/views/UIViewBase.h"

namespace soma {

/// A popup from the bundle "bundles/ui/modelzipui".
class ModelZipUIViewBase : public UIViewBase {
public:
    ModelZipUIViewBase() {
        UIPath = "ModelZipUI";
        UIDisType = {UIViewType::Popup, UIViewMode::Normal, UIPierceType::WithBg};
    }

protected:
    static IZIP& Zip() { return *SimpleContext::Get<IZIP>(); }
};

} // namespace soma
