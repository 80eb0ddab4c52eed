#pragma once

#include "anatomy/showers/AnatomyModelShower.h"

// The simpler display kinds. Their parts are selected like any others, and differ in how much of that they show.
namespace soma::anatomy {

/// The kind `SINGLE`: nothing shows.
class SingleModelShower : public AnatomyModelShower {
protected:
    void AddPart(SceneObject& part) override;
    /// Frames the model also while the AR view is open.
    Routine FinishLoading() override;
};

/// The kind `SINGLE_LIGHT`: parts light up, hide and turn into ghosts, but stay in place.
class SingleModelClickLightShower : public SingleModelShower {
protected:
    void AddPart(SceneObject& part) override { AddLitView(part); }
};

/// The kind `SINGLE_ANATOMY`: parts hide and can be dragged apart, but keep their look.
class SingleModelAnatomyShower : public SingleModelShower {
protected:
    void AddPart(SceneObject& part) override;
};

} // namespace soma::anatomy
