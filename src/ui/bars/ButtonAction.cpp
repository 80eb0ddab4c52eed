#include "ui/bars/ButtonAction.h"

#include "engine/assets/Builtin.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Texture.h"

namespace soma {

ButtonAction::ButtonAction(std::string name, std::shared_ptr<Sprite> icon, Click action)
    : ButtonAction(std::move(name), std::move(action)) {
    Icon = std::move(icon);
}

ButtonAction ButtonAction::WithButtons(std::string name, std::string iconPath, ClickWithButtons btnAction) {
    ButtonAction record(std::move(name), std::move(iconPath), {});
    record.BtnAction = std::move(btnAction);
    return record;
}

ButtonAction ButtonAction::WithChildren(std::string name, std::string iconPath, std::vector<ButtonAction> children) {
    ButtonAction record(std::move(name), std::move(iconPath), {});
    record.ChildButton = std::make_shared<std::vector<ButtonAction>>(std::move(children));
    return record;
}

void SetButtonIcon(SceneObject& button, std::string_view iconPath) {
    if (button.ChildCount() == 0)
        return;
    PictureGraphic* picture = button.Child(0).GetInChildren<PictureGraphic>();
    if (auto* image = dynamic_cast<Image*>(picture))
        image->sprite = Builtin::Load<Sprite>(iconPath);
    else if (auto* rawImage = dynamic_cast<RawImage*>(picture))
        rawImage->texture = Builtin::Load<Texture>(iconPath);
}

void SetButtonCaption(SceneObject& button, std::string caption) {
    if (Text* text = button.GetInChildren<Text>())
        text->text = std::move(caption);
}

} // namespace soma
