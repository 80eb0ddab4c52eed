#pragma once

#include "engine/canvas/graphics/Sprite.h"
#include "engine/render/Camera.h"
#include "tools/editor/windows/AnatomyModelToolUIBase.h"

namespace soma {

/// Takes the model's preview pictures. Whoever opens it freezes the other windows, and closing it brings them back.
class ModelToolEditorCapture : public AnatomyModelToolUIBase {
public:
    static constexpr const char* PREVIEW_FOLDER = "model";
    static constexpr const char* PREVIEW_FILE = "preview.png";
    static constexpr const char* SMALL_PREVIEW_FILE = "small_preview.png";

    void InitView() override;
    void ShowView(const Action<>& action) override;
    void HideView(const Action<>& action) override;

    void Capture();
    /// Does nothing without a picture.
    void Save();

private:
    /// At the end of the frame.
    Routine TakePicture(Handle<Camera> camera);
    void ShowPicture(std::shared_ptr<Sprite> picture);
    std::string PreviewFolder() const;
    Result<> WritePictures() const;

    std::shared_ptr<Sprite> mPicture;
};

} // namespace soma
