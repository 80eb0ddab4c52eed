#pragma once

#include "engine/canvas/controls/RecyclingList.h"
#include "engine/canvas/text/Text.h"
#include "shell/dev/SampleStand.h"

namespace soma {

/// `soma dev engine`: every control beside a packed model. Each reports what it did in the status line.
class EngineScene : public Component, public IListSource {
public:
    int GetNumberOfCells(RecyclingList&) override { return 2223; }
    float GetCellViewSize(RecyclingList&, int) override { return 60; }
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

    void Describe(Fields& fields) override;

private:
    void FirstFrame() override;
    void Update() override;

    void ReportAllControls();
    void WireModel();
    void WireDialog();
    void Report(const Component& control, std::string_view value);
    template <class T>
    T& Find(std::string_view path) const {
        return *Handle<T>(Handle<SceneObject>(Owner().FindDescendant(path))->Get<T>());
    }

    Handle<SampleStand> mStand;
    Handle<Text> mStatus;
    bool mSpinning = false;
};

} // namespace soma
