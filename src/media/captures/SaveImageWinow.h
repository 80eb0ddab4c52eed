#pragma once

#include "media/captures/ImageManagerController.h"
#include "ui/views/CommonUIBase.h"

namespace soma {

/// Asks for a capture's name and saves it. Its data is `MessageData<Any, Any>{sprite, controller}`.
class SaveImageWinow : public CommonUIBase {
public:
    SaveImageWinow();

    void InitView() override;
    void UpdateView(const Any& uiData) override;
    void HideView(const Action<>& action) override;

private:
    void Save();

    Handle<InputField> mName;
    std::shared_ptr<Texture> mTexture;
    Handle<ImageManagerController> mController;
};

} // namespace soma
