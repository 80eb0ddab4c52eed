/*
 * Drives one `MarkPin` for a marker: `OnCreate` builds it and wires its button, and `OnUpdate`
 * turns and resizes it while it is shown.
 */
#include "anatomy/marks/AnatomyCircleMark.h"

#include "engine/render/Camera.h"
#include "engine/render/SteadySize.h"

namespace soma::anatomy {

namespace {

constexpr SteadySize PinSize{0.4f, 0.5f, 3.5f};

} // namespace

AnatomyCircleMark::AnatomyCircleMark(SceneObject& root, HotPointInfo record, CreateAction create, ClickAction click)
    : AnatomyMarkBase(root, std::move(record)), actionCreat(std::move(create)), actionClick(std::move(click)) {}

Result<> AnatomyCircleMark::OnCreate() {
    const auto pin = MarkPin::Make(*Root, hotPointInfos, std::to_string(TemplateStyle()));
    if (!pin)
        return Fail(pin);
    mPin = *pin;
    // In the holder's space, so the offset turns and grows with the pin: at size 2 it is 0.012.
    mPin.button->SetLocalPosition({0, 0, 0.006f});
    mPin.Listen(*this, 1.3f, 1.5f, 1.6f, [this] { actionClick(hotID()); });
    actionCreat(*mPin.button, hotID());
    Hide();
    return {};
}

void AnatomyCircleMark::Show() {
    AnatomyMarkBase::Show();
    mPin.SetActive(true);
    // A hidden marker is not updated, so its pose may be out of date. This needs `State()` to be
    // true already.
    OnUpdate();
}

void AnatomyCircleMark::Hide() {
    AnatomyMarkBase::Hide();
    mPin.SetActive(false);
}

void AnatomyCircleMark::OnUpdate() {
    const Camera* camera = State() && mPin.Exists() ? Camera::Main() : nullptr;
    if (!camera)
        return;
    // `Face` also returns the distance that the size is computed from.
    const float size = PinSize.At(mPin.Face(camera->Owner().Position()));
    mPin.Resize(size, 1.2f * size);
}

void AnatomyCircleMark::Dispose() {
    AnatomyMarkBase::Dispose();
    mPin.Destroy();
}

} // namespace soma::anatomy
