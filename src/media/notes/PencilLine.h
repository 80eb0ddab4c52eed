#pragma once

#include <memory>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/scene/Template.h"

namespace soma {

/// A stroke or an arrow while it is drawn. Points and widths are in the world.
class PencilLine : public Component {
public:
    /// By default the object's own, and the one in its first child.
    Handle<LineRenderer> lineRenderer, arrowRenderer;
    std::shared_ptr<Material> material;
    Gradient color;
    float startWidth = 0.2f, endWidth = 0.2f;
    int sortingOrder = 0;
    /// From the third point on, one that is nearer than this to the last is dropped.
    float offsetBetweenPoints = 0.05f;
    bool useBezier = true;
    /// Drips need both.
    bool createPaintLines = false;
    std::shared_ptr<Template> paintLinePrefab;
    std::vector<Vec3> points;

    void AddPoint(Vec3 point);
    int GetPointsCount() const { return static_cast<int>(points.size()); }
    void BezierInterpolate();
    /// For an arrow: moves the shaft's end and the head. `points` stays as it is.
    void MoveLineEndPointPosition(Vec3 end);
    void SetArrow(Vec3 end);
    void CreatePaintLine(Vec3 position);

    void SetMaterial(std::shared_ptr<Material> newMaterial);
    void SetWidth(float start, float end);
    void SetColor(const Gradient& gradient);
    void SetColor(Color plain) { SetColor(Gradient::Between(plain, plain)); }
    void SetSortingOrder(int order);
    void RunMaterialAnimation() {}

    void Describe(Fields& fields) override;

protected:
    void Created() override;

private:
    /// Those of the shaft and the head that are there.
    std::vector<LineRenderer*> Renderers() const;

    double mLastDripTime = 0;
};

} // namespace soma
