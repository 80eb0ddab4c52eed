#pragma once

#include "engine/render/Highlighter.h"
#include "ui/input/ObjectMouseEvent.h"

namespace soma {

/// A face of the view cube: lit under the mouse, and a click flies the camera to its target.
class CubeClicker : public ObjectMouseEvent {
public:
    Color HighColor;
    Handle<SceneObject> Target;

    void Describe(Fields& fields) override;

protected:
    void OnClickObject() override;
    void OnEnterObject() override;
    void Created() override;
    void FirstFrame() override;

private:
    Handle<Highlighter> mHighlighter;
};

} // namespace soma
