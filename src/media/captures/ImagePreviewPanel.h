#pragma once

#include <string>

#include "engine/canvas/graphics/Image.h"
#include "ui/pointer/DragUI.h"

namespace soma {

/// On an image: shows a picture file, which the wheel zooms and the pointer drags about in the image's parent. It
/// first fills 0.85 of its size in pixels, or of the parent where that is smaller.
class ImagePreviewPanel : public Component {
public:
    /// A relative path lies in the streaming-assets folder. A load that is still under way is dropped.
    void LoadImage(const std::string& path);
    /// Back to the middle, at the size it had at first.
    void OnReset();
    void Clear();

protected:
    void Created() override;

private:
    void Show(std::shared_ptr<Sprite> sprite);
    void SetSize(float step);
    void BeginDrag(const EventData& event);
    void Drag(const EventData& event);

    RectTransform& Transform() const { return RectTransform::Of(Owner()); }
    RectTransform& Area() const { return RectTransform::Of(*Owner().Parent()); }

    DragUI mDrag;
    Vec2 mDefaultSize;
    /// A zoom ends the drag that it falls into.
    bool mHasZoomed = false;
};

} // namespace soma
