#pragma once

#include <memory>
#include <string>

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "framework/core/IDisposable.h"

namespace soma {

/// One cell of a gallery: a copy of the widget `ThumbCell`. In view mode its picture can be clicked; in edit mode it
/// can be ticked and renamed.
class ThumbImagePanel : public Object, public virtual IDisposable {
public:
    /// Throws when the cell lacks one of its controls.
    explicit ThumbImagePanel(SceneObject& panel);

    std::string ID;
    Handle<SceneObject> Panel;

    Action<bool> SelectedButtonAction;
    Action<const std::string&> InputEndEditAction;
    Action<> PriviewButtonAction;

    const std::string& ImageName() const { return mNameField->Value(); }
    void SetImageName(std::string name) { mNameField->SetValue(std::move(name)); }
    void SetThumbImage(std::shared_ptr<Sprite> sprite) { mThumb->sprite = std::move(sprite); }

    void ActiveEditor();
    void DisactiveEditor();
    void OnSelect(bool on) { mTick->SetOn(on); }

    /// Drops its handlers too.
    void Destroy();
    /// Destroys the cell's object at once.
    void Dispose() override;

private:
    void Init();
    void SetEditing(bool editing);

    Handle<Button> mPreview;
    Handle<Image> mThumb;
    Handle<InputField> mNameField;
    Handle<Toggle> mTick;
};

} // namespace soma
