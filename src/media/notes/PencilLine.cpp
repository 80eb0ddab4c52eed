/*
 * Builds a stroke or an arrow point by point and hands the shape to line renderers. The raw points
 * are kept apart from what is drawn, which may be a smoothed curve or an arrow's moving shaft. The
 * setters store each value as well as passing it on, because drips created later copy the stored
 * material, colour and order. A missing renderer is tolerated by the setters.
 */
#include "media/notes/PencilLine.h"

#include <random>

#include "engine/core/Clock.h"
#include "media/notes/BezierLinePath.h"
#include "media/notes/PencilPaintLine.h"

namespace soma {
namespace {

constexpr float Smoothing = 0.3f;
// The shortest time between two drips of one stroke.
constexpr float SecondsBetweenDrips = 0.15f;
/// The head's width and length, in widths of the shaft.
constexpr float ArrowHeadSize = 2.5f;

float Random(float least, float most) {
    // One generator serves all calls and is seeded once, at the first.
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution(least, most)(generator);
}

} // namespace

void PencilLine::Created() {
    // Renderers that were assigned beforehand are kept. The head is looked up among inactive
    // objects too, so it is found while it is hidden.
    if (!lineRenderer)
        lineRenderer = Owner().Get<LineRenderer>();
    if (!arrowRenderer && Owner().ChildCount() > 0)
        arrowRenderer = Owner().Child(0).GetInChildren<LineRenderer>(Search::InactiveToo);
    SetMaterial(material ? material : std::make_shared<Material>(Shader::Sprite));
    SetWidth(startWidth, endWidth);
    // Counting from now means that the first drip comes no sooner than 0.15 seconds into the
    // stroke.
    mLastDripTime = Clock::Time();
}

void PencilLine::AddPoint(Vec3 point) {
    // The first two points are taken however close they are, so a stroke or an arrow's shaft gets
    // both its ends at once. With the default 0.05, a third point 0.03 from the second is dropped.
    if (!lineRenderer || (points.size() > 1 && glm::distance(point, points.back()) < offsetBetweenPoints))
        return;
    points.push_back(point);
    if (createPaintLines && Clock::Time() - mLastDripTime >= SecondsBetweenDrips) {
        mLastDripTime = Clock::Time();
        CreatePaintLine(point);
    }
    if (useBezier)
        BezierInterpolate();
    else
        lineRenderer->points = points;
}

// Recomputes the curve from all the points, because a new point can change the curve around its
// neighbours. It needs lineRenderer, which AddPoint has checked.
void PencilLine::BezierInterpolate() {
    BezierLinePath path;
    path.Interpolate(points, Smoothing);
    lineRenderer->points = path.GetDrawingPoints2();
}

void PencilLine::MoveLineEndPointPosition(Vec3 end) {
    if (!lineRenderer)
        return;
    // Only a line of exactly two points is a shaft. The new end goes to the renderer alone, so the
    // direction is still measured from points[0].
    if (points.size() == 2)
        lineRenderer->points = {points[0], end};
    SetArrow(end);
}

void PencilLine::SetArrow(Vec3 end) {
    if (!arrowRenderer || points.empty())
        return;
    const float size = lineRenderer->startWidth * ArrowHeadSize;
    arrowRenderer->startWidth = size;
    arrowRenderer->endWidth = 0;
    // The head begins at the shaft's end and reaches beyond it, narrowing to nothing. With a shaft
    // 0.02 wide, its size is 0.05: for a shaft from (0, 0, 0) to (1, 0, 0), the tip is at (1.05,
    // 0, 0).
    arrowRenderer->points = {end, end + Normalized(end - points[0]) * size};
}

void PencilLine::CreatePaintLine(Vec3 position) {
    if (!paintLinePrefab)
        return;
    SceneObject& object = Instantiate(*paintLinePrefab, &Owner());
    object.SetName("PaintLine");
    auto* drip = object.Get<PencilPaintLine>();
    if (!drip)
        return;
    LineRenderer& line = *drip->GetLineRenderer();
    line.SetMaterial(material);
    line.colors = color;
    line.sortingOrder = sortingOrder;
    line.roundCaps = false;

    // One speed serves both the fall and the change of width, so they keep pace with each other.
    const float speed = Random(0.1f, 6);
    drip->SetMoveLerpSpeed(speed);
    drip->SetWidthLerpSpeed(speed);
    // The widths scale with the stroke: at a start width of 0.2 they lie between 0.04 and 0.14,
    // and between 0.02 and 0.08.
    drip->SetWidthDetails(startWidth * Random(0.2f, 0.7f), startWidth * Random(0.1f, 0.4f));
    drip->SetPointsDetails(position, position - axis::Up * Random(0.2f, 1.3f));
    // Comes last, once the look, speeds, widths and end points of the drip are set.
    drip->Begin();
}

std::vector<LineRenderer*> PencilLine::Renderers() const {
    std::vector<LineRenderer*> renderers{lineRenderer, arrowRenderer};
    std::erase(renderers, nullptr);
    return renderers;
}

void PencilLine::SetMaterial(std::shared_ptr<Material> newMaterial) {
    material = std::move(newMaterial);
    for (LineRenderer* renderer : Renderers())
        renderer->SetMaterial(material);
}

// The head is left alone here; SetArrow takes its size from the shaft when the end next moves.
void PencilLine::SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
    if (lineRenderer) {
        lineRenderer->startWidth = start;
        lineRenderer->endWidth = end;
    }
}

void PencilLine::SetColor(const Gradient& gradient) {
    color = gradient;
    if (lineRenderer)
        lineRenderer->colors = gradient;
    if (arrowRenderer)
        arrowRenderer->colors = Gradient::Between(gradient.At(1), gradient.At(1));
}

void PencilLine::SetSortingOrder(int order) {
    // Stored for later drips; those already created keep the order they were given.
    sortingOrder = order;
    for (LineRenderer* renderer : Renderers())
        renderer->sortingOrder = order;
}

// The drip timer is left out, since Created sets it afresh.
void PencilLine::Describe(Fields& fields) {
    fields.Add("lineRenderer", lineRenderer);
    fields.Add("arrowRenderer", arrowRenderer);
    fields.Add("material", material);
    fields.Add("color", color);
    fields.Add("startWidth", startWidth);
    fields.Add("endWidth", endWidth);
    fields.Add("sortingOrder", sortingOrder);
    fields.Add("offsetBetweenPoints", offsetBetweenPoints);
    fields.Add("useBezier", useBezier);
    fields.Add("createPaintLines", createPaintLines);
    fields.Add("paintLinePrefab", paintLinePrefab);
    fields.Add("points", points);
}

} // namespace soma
