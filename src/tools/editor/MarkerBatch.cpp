#include "tools/editor/MarkerBatch.h"

#include "engine/render/PinBatch.h"
#include "tools/editor/MarkerBall.h"

namespace soma {

MarkerBatch::~MarkerBatch() {
    Clear();
}

void MarkerBatch::Add(SceneObject& marker) {
    const std::vector<Renderer*> renderers = marker.GetAllInChildren<Renderer>(Search::InactiveToo);
    const MarkerBall* ball = marker.Get<MarkerBall>();
    if (!ball || renderers.empty())
        return;
    if (!mObject) {
        mObject = SceneObject::CreateBeside("Markers", marker);
        auto& batch = mObject->Add<PinBatch>();
        auto look = renderers.front()->MaterialFor(0).Copy();
        look->baseColor = colors::White;
        batch.SetMaterials({batch.SharedMaterials().front(), std::move(look)});
    }
    // Their template gives all markers one layer.
    mObject->SetLayer(marker.Layer());
    auto& batch = *mObject->Get<PinBatch>();
    std::vector<PinBatch::Ball>& balls = batch.balls;
    // Those of destroyed markers are skipped, and cleared away once as many markers have been added as are there.
    if (++mSinceCleared > balls.size()) {
        std::erase_if(balls, [](const PinBatch::Ball& drawn) { return !drawn.renderer; });
        mSinceCleared = 0;
    }
    for (Renderer* renderer : renderers) {
        renderer->drawnByBatch = true;
        renderer->batch = &batch;
    }
    // The collar is a cylinder of unit diameter and height.
    const SceneObject* collar = renderers.size() > 1 ? &renderers[1]->Owner() : nullptr;
    balls.push_back({renderers.front(), ball->diameter / 2, collar ? collar->LocalScale().x / 2 : 0,
                     collar ? collar->LocalScale().y / 2 : 0});
}

void MarkerBatch::Clear() {
    if (mObject)
        mObject->Destroy();
    mObject = nullptr;
    mSinceCleared = 0;
}

} // namespace soma
