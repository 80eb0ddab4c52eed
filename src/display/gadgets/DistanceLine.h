#pragma once

#include "engine/canvas/text/Text3D.h"
#include "engine/core/Fields.h"
#include "framework/objects/ObjectControlBase.h"

namespace soma {

/// A line from its object to an end point, labelled with its length. Its object has a `LineRenderer`, and a `Text3D`
/// below it. A target given by name is one in `SceneObjctManager`; one that is not there changes nothing.
class DistanceLine : public ObjectControlBase {
public:
    enum class UnitType { METER, CENTIMETER };

    /// The one created last.
    static inline Handle<DistanceLine> Instance;

    Handle<SceneObject> EndPointer;
    Handle<Text3D> DistanceText;
    /// In scene units, as of the last `SetPointPosition`.
    float Distance = 0;

    void SetUnit(UnitType unit) { mUnit = unit; }
    /// Also sizes the label.
    void SetLineWidth(float size);
    void SetTextDirection(float degrees);
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

    /// In the unit that is set.
    float GetDistance() const;
    std::string GetDistanceStr() const;

    // These move the end point,
    void SetPointPosition(Vec3 position);
    void SetPointPosition(const SceneObject* target);
    void SetPointPosition(std::string_view name) { SetPointPosition(GetInstance().GetObject(name)); }
    // and these the start.
    void SetPosition(const SceneObject* target);
    void SetPosition(std::string_view name) { SetPosition(GetInstance().GetObject(name)); }
    Vec3 GetEndPosition(float distance) const { return Owner().Position() + axis::Forward * distance; }

    void Describe(Fields& fields) override { fields.Add("EndPointer", EndPointer); }

private:
    void Created() override;
    void LateUpdate() override;

    UnitType mUnit = UnitType::METER;
};

} // namespace soma
