#pragma once

#include "engine/core/Action.h"
#include "engine/render/PinBatch.h"
#include "engine/scene/SceneObject.h"
#include "resources/tables/HotPointInfo.h"

namespace soma::anatomy {

/// Where a record puts its marker.
struct MarkPlace {
    /// In the part's space.
    Vec3 position;
    /// In the world's.
    Vec3 forward;

    static Result<MarkPlace> Of(const HotPointInfo& record);
};

/// The objects of a round marker: a stem that stands on a part, and at its tip a holder with the button. The objects
/// take clicks and carry the looks, but a `MarkPinBatch` draws the stem and a round button, with those of the other
/// markers; a button of another shape draws itself.
struct MarkPin {
    Handle<SceneObject> stem, holder;
    /// Named after the record.
    Handle<SceneObject> button;
    /// The scale of the button's template.
    Vec3 buttonSize{1};
    /// The stem's mesh.
    Handle<SceneObject> stemPiece;
    bool isRound = false;

    /// From the built-in templates of that style, or else of style 0.
    static Result<MarkPin> Make(SceneObject& root, const HotPointInfo& record, std::string_view style);

    /// False once the part is destroyed.
    bool Exists() const { return stem && holder; }
    /// Turns the button to `eye` and gives the distance.
    float Face(Vec3 eye) const;
    /// Lengthens the stem along with the button. Sizes are in the world's units, whatever the scale of the part.
    void Resize(float size, float stemWidth) const;
    /// The button's size at rest, under the pointer and pressed, as factors. `released` ends a press.
    void Listen(const Object& owner, float resting, float hovered, float pressed, Action<> released) const;
    void SetActive(bool active) const;
    void Destroy() const;
    /// As it stands now. The button's colour is that of its material, glow and all.
    PinBatch::Pin ToPin() const;
};

/// Draws the pins of a set of markers in one call, on their layer and in their scene, while there are any.
class MarkPinBatch {
public:
    MarkPinBatch() = default;
    MarkPinBatch(const MarkPinBatch&) = delete;
    ~MarkPinBatch();

    /// Once a frame, after the pins have moved: the pins that are shown.
    void Draw(const std::vector<const MarkPin*>& pins);

private:
    Handle<SceneObject> mObject;
};

} // namespace soma::anatomy
