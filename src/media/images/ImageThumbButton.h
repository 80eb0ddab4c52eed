#pragma once

#include "engine/canvas/controls/RecyclingList.h"
#include "engine/canvas/controls/Toggle.h"
#include "media/captures/ImageInfo.h"

namespace soma {

/// A cell of `ImageListView`: a toggle whose child "Background" shows a thumbnail.
class ImageThumbButton : public ListCell {
public:
    Toggle& GetToggle() const { return *Owner().Get<Toggle>(); }
    void SetToggleGroup(ToggleGroup* group) { GetToggle().SetGroup(group); }

    /// `picked` gets the picture's path when the toggle is switched on.
    void SetData(ImageInfo info, Action<const std::string&> picked);
    void LoadImage();

private:
    void Created() override;

    ImageInfo mInfo;
    Action<const std::string&> mPicked;
};

} // namespace soma
