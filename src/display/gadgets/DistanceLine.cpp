/*
 * Draws a line between two objects and writes its length on a label. The setters only move the
 * ends; `LateUpdate` then reads both positions again and rebuilds line, label direction and text,
 * so ends moved by other code are followed too.
 */
#include "display/gadgets/DistanceLine.h"

#include "engine/core/Strings.h"
#include "engine/render/LineRenderer.h"

namespace soma {

void DistanceLine::Created() {
    Instance = this;
    ObjectControlBase::Created();
    // The label must be found first, because the two setters below skip a missing one.
    DistanceText = Owner().GetInChildren<Text3D>();
    SetLineWidth(0.05f);
    SetTextDirection(-90);
}

void DistanceLine::SetLineWidth(float size) {
    auto& line = Owner().GetOrAdd<LineRenderer>();
    // The line is a tenth wider than the given size: 0.05 gives 0.055.
    line.startWidth = line.endWidth = size * 1.1f;
    if (DistanceText)
        DistanceText->Owner().SetLocalScale(size);
}

void DistanceLine::SetTextDirection(float degrees) {
    if (DistanceText)
        DistanceText->Owner().SetLocalEuler({0, degrees, 0});
}

float DistanceLine::GetDistance() const {
    const float metres = EndPointer ? glm::distance(EndPointer->Position(), Owner().Position()) : 0;
    return mUnit == UnitType::CENTIMETER ? metres * 100 : metres;
}

std::string DistanceLine::GetDistanceStr() const {
    // No decimals: 1.25 units read "1米" in metres, but "125厘米" in centimetres.
    return strings::Fixed(GetDistance(), 0) + (mUnit == UnitType::CENTIMETER ? "厘米" : "米");
}

void DistanceLine::SetPointPosition(Vec3 position) {
    if (!EndPointer)
        return;
    EndPointer->SetPosition(position);
    Distance = glm::distance(position, Owner().Position());
}

void DistanceLine::SetPointPosition(const SceneObject* target) {
    if (target)
        SetPointPosition(target->Position());
}

void DistanceLine::SetPosition(const SceneObject* target) {
    if (!target)
        return;
    Owner().SetPosition(target->Position());
    Owner().SetRotation(target->Rotation());
}

void DistanceLine::LateUpdate() {
    if (!EndPointer || !DistanceText)
        return;
    const Vec3 start = Owner().Position(), end = EndPointer->Position();
    // The renderer is there because `Created` adds it through `SetLineWidth`.
    Owner().Get<LineRenderer>()->points = {start, end};
    // Turns the holder's +z from the end back towards the start. The label keeps its own yaw from
    // `SetTextDirection` within it.
    if (SceneObject* holder = DistanceText->Owner().Parent())
        holder->LookAt(holder->Position() + start - end);
    DistanceText->text = GetDistanceStr();
}

} // namespace soma
