/*
 * Builds a marker's stem and button from templates, poses them for the camera, and gathers the
 * visible pins into one `PinBatch`. `MarkPin::Make` checks the record and creates the objects;
 * after that `Face` gives the distance from which the caller derives the size for `Resize`.
 * `MarkPinBatch::Draw` then reads the resulting transforms and materials through `ToPin`, so it
 * has to run after them.
 */
#include "anatomy/marks/MarkPin.h"

#include "engine/assets/Builtin.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/WorldScale.h"
#include "framework/util/Util.h"
#include "ui/input/ObjectTriggerEvent.h"

namespace soma::anatomy {

namespace {

/// Of a pin of size 1. A stem's template is a fifteenth of it long.
constexpr float StemLength = 0.03f;
constexpr float StemStretch = 15;

// Falls back piece by piece, so a style may bring its own button and borrow the stem of style 0.
// `Make` dereferences the result, so style 0 must have both.
std::shared_ptr<Template> Piece(std::string_view style, std::string_view name) {
    const auto styled = Builtin::Load<Template>(fmt::format("Markpoint/{}/{}", style, name));
    return styled ? styled : Builtin::Load<Template>(fmt::format("Markpoint/0/{}", name));
}

} // namespace

// A bad position is passed on in place of the direction, so one check reports either error. The
// negated comparison also rejects a length that is not a number.
Result<MarkPlace> MarkPlace::Of(const HotPointInfo& record) {
    const auto position = Util::StringToVector3(record.Position);
    const auto forward = position ? Util::StringToVector3(record.Forward) : position;
    if (!forward)
        return Fail("Marker \"{}\": {}", record.Id, forward.error());
    // The editor places the marks of a table as it reads them, so the rule of the player's tables holds here too.
    if (!(glm::length(*position) <= ModelHotPointList::MostMarkDistance))
        return Fail("Marker \"{}\": its place \"{}\" is not within {} units", record.Id, record.Position,
                    ModelHotPointList::MostMarkDistance);
    return MarkPlace{*position, *forward};
}

Result<MarkPin> MarkPin::Make(SceneObject& root, const HotPointInfo& record, std::string_view style) {
    // Checked before anything is created, so a malformed record leaves no objects behind.
    const auto place = MarkPlace::Of(record);
    if (!place)
        return Fail(place);
    MarkPin pin;
    pin.stem = Instantiate(*Piece(style, "CircleButtonRoot"), &root);
    pin.stem->SetLocalPosition(place->position);
    pin.stem->SetRotation(LookRotation(place->forward));
    // Beside the stem and not under it, so that turning the button to the camera does not turn the
    // stem, and the stem's uneven scale does not distort the button.
    pin.holder = SceneObject::Create("Marker", &root);
    pin.button = Instantiate(*Piece(style, "CircleButton"), pin.holder);
    pin.button->SetName(record.Id);
    // The template's own scale, which the factors in `Listen` multiply.
    pin.buttonSize = pin.button->LocalScale();
    pin.stemPiece = pin.stem->GetInChildren<Renderer>()->Owner();
    pin.isRound = pin.button->Find("Ring") != nullptr;
    // The batch draws the stem in any case but the button only when it is round; another button
    // keeps drawing itself.
    for (SceneObject* drawn : {pin.stem.Get(), pin.isRound ? pin.button.Get() : nullptr})
        if (drawn)
            for (Renderer* renderer : drawn->GetAllInChildren<Renderer>(Search::InactiveToo))
                renderer->drawnByBatch = true;
    pin.Resize(1, 1);
    return pin;
}

float MarkPin::Face(Vec3 eye) const {
    holder->LookAt(eye);
    // From the foot: the tip moves with the size that comes of this, and would never come to rest.
    return glm::distance(stem->Position(), eye);
}

void MarkPin::Resize(float size, float stemWidth) const {
    // In the world's units, as a part may carry a scale of its own.
    SetWorldScale(*holder, Vec3(size));
    // Puts the holder at the stem's tip. At size 2 that is 0.06 from the foot, and the stem's
    // scale of 30 stretches its template, 0.002 long, to the same 0.06.
    holder->SetPosition(stem->Position() + stem->Forward() * StemLength * size);
    SetWorldScale(*stem, {stemWidth, stemWidth, StemStretch * size});
}

void MarkPin::Listen(const Object& owner, float resting, float hovered, float pressed, Action<> released) const {
    // The handlers hold a copy of the pin's handles, so they do not depend on where this `MarkPin`
    // is kept.
    const auto scaleTo = [pin = *this](float factor) {
        return [pin, factor] { pin.button->SetLocalScale(pin.buttonSize * factor); };
    };
    auto& events = button->Add<ObjectTriggerEvent>();
    events.OnEnter.Add(&owner, scaleTo(hovered));
    events.OnExit.Add(&owner, scaleTo(resting));
    events.OnClickDown.Add(&owner, scaleTo(pressed));
    // Back to the hovered size, not the resting one, which `OnExit` restores.
    events.OnClickUp.Add(&owner, scaleTo(hovered));
    events.OnClickUp.Add(&owner, [released] { released(); });
    // Applied once now, as no event has set the size yet.
    scaleTo(resting)();
}

void MarkPin::SetActive(bool active) const {
    // Covers the button too, which hangs under the holder. A pin that was not made has neither
    // object, and nothing happens.
    for (SceneObject* object : {stem, holder})
        if (object)
            object->SetActive(active);
}

void MarkPin::Destroy() const {
    for (SceneObject* object : {stem, holder})
        if (object)
            object->DestroyNow();
}

PinBatch::Pin MarkPin::ToPin() const {
    // Half the world length of the x axis: a scale of 0.4 gives a radius of 0.2.
    const auto radiusOf = [](const SceneObject& object) { return glm::length(Vec3(object.WorldMatrix()[0])) / 2; };
    PinBatch::Pin pin{.foot = stem->Position(), .tip = button->Position(), .up = stem->Forward()};
    pin.stemRadius = stemPiece ? radiusOf(*stemPiece) : 0;
    if (isRound) {
        const Material& look = button->Get<Renderer>()->MaterialFor(0);
        pin.radius = radiusOf(*button);
        // Emission is added so that a selected marker's glow shows in the batch: a base of 0.2
        // grey with emission (0, 1, 1) gives (0.2, 1.2, 1.2).
        pin.color = {look.baseColor.r + look.emission.r, look.baseColor.g + look.emission.g,
                     look.baseColor.b + look.emission.b, 1};
    } else {
        // The button draws itself, so the stem just has to reach the holder.
        pin.tip = holder->Position();
    }
    return pin;
}

MarkPinBatch::~MarkPinBatch() {
    if (mObject)
        mObject->Destroy();
}

void MarkPinBatch::Draw(const std::vector<const MarkPin*>& pins) {
    const auto first = std::ranges::find_if(pins, [](const MarkPin* pin) { return pin->Exists() && pin->button; });
    // Without a usable pin the batch object is destroyed; a later call creates it again.
    if (first == pins.end()) {
        if (mObject)
            mObject->Destroy();
        mObject = nullptr;
        return;
    }
    if (!mObject) {
        mObject = SceneObject::CreateBeside("MarkPins", *(*first)->stem);
        mObject->Add<PinBatch>();
    }
    // Their templates give all pins one layer.
    mObject->SetLayer((*first)->stem->Layer());
    std::vector<PinBatch::Pin>& drawn = mObject->Get<PinBatch>()->pins;
    // Refilled on every call, leaving out pins that are inactive, for instance because their part
    // is.
    drawn.clear();
    for (const MarkPin* pin : pins)
        if (pin->Exists() && pin->button && pin->stem->IsActiveInHierarchy())
            drawn.push_back(pin->ToPin());
}

} // namespace soma::anatomy
