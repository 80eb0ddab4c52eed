#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "media/notes/LineHistory.h"
#include "media/notes/PencilLine.h"

namespace soma {

/// The pen: it makes strokes where the touch service's pointer is, in front of an orthographic camera. What is set
/// holds for the strokes that are begun afterwards.
class PencilLineMgr {
public:
    /// All children of `lineParent` count as strokes.
    PencilLineMgr(SceneObject& lineParent, Camera* camera) : mLineParent(lineParent), mCamera(camera) {}

    void LineFeatureOnClickBegan(const Template& linePrefab);
    void LineFeatureOnClickHold();
    void LineFeatureOnClickReleased();

    void SetColor(Color color) { mColor = color; }
    /// Goes before the plain colour.
    void SetColor(Gradient gradient) { mGradient = std::move(gradient); }
    /// In world units.
    void SetSize(float size);
    void SetArrowOrPencil(bool arrow) { mDrawsArrows = arrow; }
    /// Without them a stroke of one or two points is removed rather than made a dot.
    void SetRoundedEdges(bool rounded) { mRoundedEdges = rounded; }
    void SetWhetherCreatPaintLine(bool drips) { mDrips = drips; }

    void Undo() { mHistory.UnDo(); }
    void Redo() { mHistory.Redo(); }
    void Clear();

    static Vec3 GetCurrentPlatformClickPosition(const Camera& camera);
    static std::shared_ptr<Texture> CaptureCamera(const Camera& camera, const Rect& rect);

private:
    PencilLine& CreatLine(const Template& linePrefab);
    void FinishShortLine(PencilLine& line);
    Vec3 PenPosition() const { return GetCurrentPlatformClickPosition(*mCamera); }

    Handle<SceneObject> mLineParent;
    Handle<Camera> mCamera;
    Handle<PencilLine> mCurrentLine;
    LineHistory mHistory;
    int mLineCount = 0;

    float mSize = 0.1f;
    Color mColor = colors::Black;
    std::optional<Gradient> mGradient;
    bool mDrawsArrows = false;
    bool mRoundedEdges = true;
    bool mDrips = false;
};

} // namespace soma
