/*
 * Builds three kinds of markers from the records of a hotpoint row and removes them again. The
 * derived constructors go through `OnCreate`, which passes the records to that class's
 * `AddMarker`; this puts an object in the scene and keeps it in the class's own list. `OnUpdate`
 * refits round and flat buttons to the camera, and `Clear` empties the list and destroys what is
 * left of it.
 */
#include "anatomy/marks/MarkPointBase.h"

#include "anatomy/AnatomyViewModel.h"
#include "engine/assets/Builtin.h"
#include "engine/canvas/Canvas.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SteadySize.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldScale.h"
#include "framework/binding/ViewModelBinder.h"
#include "ui/UIUtil.h"

namespace soma::anatomy {

namespace {

SceneObject& Place(std::string_view resource, const HotPointInfo& record, SceneObject& parent) {
    SceneObject& marker = Instantiate(*Builtin::Load<Template>(resource), &parent);
    marker.SetName(record.Id);
    return marker;
}

} // namespace

// Runs inside the derived constructor's body, where the virtual call already reaches that class's
// `AddMarker`. A null record counts as success, and a failed one does not stop those after it.
void MarkPointBase::OnCreate(SceneObject& root, const Records& records) {
    for (const auto& record : records)
        if (const auto added = record ? AddMarker(root, *record) : Result<>(); !added)
            Log::Error("{}", added.error());
}

Result<> MarkPointCircleButton::AddMarker(SceneObject& root, const HotPointInfo& record) {
    const auto pin = MarkPin::Make(root, record, record.Style);
    if (!pin)
        return Fail(pin);
    pin->Listen(*this, 1, 1.5f, 1.2f, [button = pin->button] {
        ViewModelBinder::Add<AnatomyViewModel>().currentSelectObject.SetValue(button);
    });
    mPins.push_back(*pin);
    return {};
}

namespace {

constexpr SteadySize PinSize{1, 0.5f, 1.5f};

} // namespace

void MarkPointCircleButton::OnUpdate() {
    const Camera* camera = Camera::Main();
    std::vector<const MarkPin*> shown;
    for (const MarkPin& pin : mPins)
        if (camera && pin.Exists()) {
            // `Face` has to run first, as the size follows from the distance it returns.
            pin.Resize(PinSize.At(pin.Face(camera->Owner().Position())), 1);
            shown.push_back(&pin);
        }
    mBatch.Draw(shown);
}

// The member is emptied before the pins are destroyed, so the destructor's `Clear` after a
// `Dispose` finds nothing to do.
void MarkPointCircleButton::Clear() {
    std::ranges::for_each(std::exchange(mPins, {}), &MarkPin::Destroy);
}

Result<> MarkPointSphereShot::AddMarker(SceneObject& root, const HotPointInfo& record) {
    const auto place = MarkPlace::Of(record);
    if (!place)
        return Fail(place);
    SceneObject& sphere = *mSpheres.emplace_back(Place("Markpoint/SphereButton", record, root));
    sphere.SetLocalPosition(place->position);
    sphere.SetRotation(LookRotation(place->forward));
    // Takes the sphere's own scale as its scale in the world, so that the part's scale does not
    // add to it: a sphere of 2 under a part of 4 gets a local scale of 0.5.
    SetWorldScale(sphere, sphere.LocalScale());
    return {};
}

void MarkPointSphereShot::Clear() {
    for (SceneObject* sphere : std::exchange(mSpheres, {}))
        if (sphere)
            sphere->Destroy();
}

MarkPointUIButton::MarkPointUIButton(SceneObject& root, const Records& records)
    : mCanvas(World::FindWithTag("MarkLabel")) {
    Log::Info("{}", ToText(mCanvas));
    if (mCanvas)
        OnCreate(root, records);
}

Result<> MarkPointUIButton::AddMarker(SceneObject& root, const HotPointInfo& record) {
    const auto place = MarkPlace::Of(record);
    if (!place)
        return Fail(place);
    // The button hangs under the canvas, not the part, so its point is kept in world space.
    // `mCanvas` is set here because the constructor calls `OnCreate` only with a canvas.
    mMarkers.push_back({Place("Markpoint/MarkpointUIButton", record, *mCanvas), root.Position() + place->position});
    return {};
}

void MarkPointUIButton::OnUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera || !mCanvas)
        return;
    const Vec3 eye = camera->Owner().Position();
    for (const auto& [button, worldPoint] : mMarkers) {
        const bool onModel = Physics::Raycast({eye, Normalized(worldPoint - eye)}).has_value();
        // When the ray hits nothing, the button stays active but is parked far off at 10000, and
        // the next hit moves it back.
        button->SetLocalPosition(onModel ? UIUtil::WorldToUI(*mCanvas->Get<Canvas>(), *camera, worldPoint)
                                         : Vec3(10000, 10000, 0));
    }
}

void MarkPointUIButton::Clear() {
    for (const Marker& marker : std::exchange(mMarkers, {}))
        if (marker.button)
            marker.button->Destroy();
}

} // namespace soma::anatomy
