/*
 * Turns one press of the pen into one stroke. A press creates an inactive stroke object, holding
 * activates it and adds or moves points, and the release settles short strokes and then takes the
 * PencilLine off the object. A stroke enters the history as soon as it is created, so one that is
 * dropped must be taken out again together with its sorting order.
 */
#include "media/notes/PencilLineMgr.h"

#include "engine/core/Log.h"
#include "framework/services/SimpleContext.h"
#include "media/captures/ImageUtil.h"
#include "ui/input/ITouchEvent.h"

namespace soma {
namespace {

constexpr float DrawingDepth = 5;
const Vec3 DotLength{0.015f, 0.015f, 0};

} // namespace

void PencilLineMgr::LineFeatureOnClickBegan(const Template& linePrefab) {
    // A second finger must not leave the first one's stroke half made.
    LineFeatureOnClickReleased();
    PencilLine& line = CreatLine(linePrefab);
    mCurrentLine = line;
    line.AddPoint(PenPosition());
    // An arrow starts with both ends at the pen. Holding then moves its end point instead of
    // adding more, so every arrow reaches the release as a short line.
    if (mDrawsArrows)
        line.AddPoint(PenPosition());
}

PencilLine& PencilLineMgr::CreatLine(const Template& linePrefab) {
    SceneObject& object = Instantiate(linePrefab, mLineParent);
    object.SetName("Line");
    if (mDrawsArrows)
        object.Child(0).SetActive(true);
    else
        object.Child(0).DestroyNow();
    PencilLine& line = object.GetOrAdd<PencilLine>();
    // Stays inactive until the first hold, which is how FinishShortLine tells a drag from a tap.
    object.SetActive(false);

    // A later stroke gets a higher order: after a clear the first has 0, the next 1.
    const int order = mLineCount++;
    mHistory.AddToPool({.transform = object, .sortingOrder = order});
    line.SetSortingOrder(order);
    line.SetMaterial(std::make_shared<Material>(Shader::Overlay));
    line.createPaintLines = mDrips;
    line.SetWidth(mSize, mSize);
    line.SetColor(mGradient.value_or(Gradient::Between(mColor, mColor)));
    return line;
}

void PencilLineMgr::LineFeatureOnClickHold() {
    if (!mCurrentLine)
        return;
    mCurrentLine->Owner().SetActive(true);
    if (mDrawsArrows)
        mCurrentLine->MoveLineEndPointPosition(PenPosition());
    else
        mCurrentLine->AddPoint(PenPosition());
}

void PencilLineMgr::LineFeatureOnClickReleased() {
    // Emptied before anything else, so a second release finds no stroke and returns.
    PencilLine* line = std::exchange(mCurrentLine, nullptr);
    if (!line)
        return;
    if (line->GetPointsCount() <= 2)
        FinishShortLine(*line);
    line->Destroy();
}

void PencilLineMgr::FinishShortLine(PencilLine& line) {
    const bool wasDragged = line.Owner().IsActive();
    if (line.points.empty() || !mRoundedEdges || (mDrawsArrows && !wasDragged)) {
        // Gives back the order and the history entry that CreatLine took, so the next stroke gets
        // the same order.
        --mLineCount;
        mHistory.RemoveLastElement();
        line.Owner().Destroy();
    } else if (mDrawsArrows) {
        line.MoveLineEndPointPosition(PenPosition());
    } else {
        // A tap has left a single point, so a second one slightly beside it gives the renderer a
        // length to draw.
        line.lineRenderer->points = {line.points[0], line.points[0] - DotLength};
        line.Owner().SetActive(true);
    }
}

void PencilLineMgr::SetSize(float size) {
    mSize = size;
    Log::Info("set pencialSize:{}", size);
}

void PencilLineMgr::Clear() {
    mHistory.CleanPool();
    mLineCount = 0;
    mCurrentLine = nullptr;
    if (mLineParent)
        for (SceneObject* stroke : mLineParent->Children())
            stroke->Destroy();
}

Vec3 PencilLineMgr::GetCurrentPlatformClickPosition(const Camera& camera) {
    const auto* touch = SimpleContext::Get<ITouchEvent>();
    // Without a touch service the screen origin is used.
    return camera.ScreenToWorldPoint({touch ? touch->TouchPosition() : Vec2(), camera.orthographic ? DrawingDepth : 0});
}

std::shared_ptr<Texture> PencilLineMgr::CaptureCamera(const Camera& camera, const Rect& rect) {
    return ImageUtil::CaptureScreen(camera, rect, true);
}

} // namespace soma
