/*
 * Reports a picture's path when its toggle goes on; the handler hooked in Created reads the
 * members as it runs, so a reused cell reports what SetData gave it last.
 */
#include "media/images/ImageThumbButton.h"

#include "media/images/Thumbnails.h"

namespace soma {

void ImageThumbButton::Created() {
    GetToggle().OnValueChanged.Add(this, [this](bool on) {
        if (on)
            mPicked(mInfo.Path);
    });
}

void ImageThumbButton::SetData(ImageInfo info, Action<const std::string&> picked) {
    mInfo = std::move(info);
    mPicked = std::move(picked);
    LoadImage();
}

void ImageThumbButton::LoadImage() {
    LoadThumbnail(*Owner().FindDescendant("Background")->Get<Image>(), mInfo.Thumb);
}

} // namespace soma
