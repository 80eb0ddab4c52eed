#include "ui/pointer/UIButton.h"

namespace soma {

void UIButton::Created() {
    Button::Created();
    const auto images = Owner().GetAllInChildren<Image>();
    ChildSprites.assign(images.begin(), images.end());
}

void UIButton::Receive(EventKind kind, const PointerEvent& event) {
    Button::Receive(kind, event);
    if (kind != EventKind::Enter && kind != EventKind::Exit)
        return;
    for (Image* image : ChildSprites)
        if (image)
            image->color = kind == EventKind::Enter ? colors.highlighted : colors.normal;
}

} // namespace soma
