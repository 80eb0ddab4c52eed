#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "flow/core/MonoBaseNode.h"
#include "framework/objects/ObjectControlBase.h"

namespace soma {

/// The controls of the guided tours, and the list of their nodes' names, which show how far a tour has come.
class FlowTour : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void FirstFrame() override;
    void Update() override;

    /// Resets all and starts the tree by the node message that it waits for.
    Routine Run(Handle<flow::MonoBaseNode> tree, std::string message);
    void Reset();

    Handle<Button> mStart, mStartBuilt, mReset;
    Handle<Text> mSteps;
    Handle<flow::MonoBaseNode> mTour, mBuiltTour, mShown;
    std::string mDescription;
};

/// Answers the tween requests of a `DoTransform` node by moving its object to the one that is named.
class TweenReceiver : public ObjectControlBase {
public:
    void OnInit() override;
    void Excute(std::string_view eventCode, const Any& message) override;

private:
    void MoveTo(const std::string& target, int ease, float seconds, const Action<>& done);
};

} // namespace soma
