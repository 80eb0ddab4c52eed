#pragma once

#include "anatomy/marks/AnatomyMarkBase.h"
#include "anatomy/marks/MarkPin.h"
#include "engine/core/Action.h"

namespace soma::anatomy {

/// A round button on a stem. It faces the camera and grows with the distance, so that it stays readable.
class AnatomyCircleMark : public AnatomyMarkBase {
public:
    /// Both get the marker's id; the first also its button.
    using CreateAction = Action<SceneObject&, const std::string&>;
    using ClickAction = Action<const std::string&>;

    AnatomyCircleMark(SceneObject& root, HotPointInfo record, CreateAction create = {}, ClickAction click = {});

    CreateAction actionCreat;
    ClickAction actionClick;

    /// It starts hidden.
    Result<> OnCreate() override;
    void Show() override;
    void Hide() override;
    void OnUpdate() override;
    void Dispose() override;
    /// Null while it is hidden.
    const MarkPin* ShownPin() const { return State() && mPin.Exists() ? &mPin : nullptr; }

protected:
    /// The folder of its templates in "Markpoint".
    virtual int TemplateStyle() const { return 0; }

private:
    MarkPin mPin;
};

template <int Number>
class AnatomyCircleMarkButton : public AnatomyCircleMark {
public:
    using AnatomyCircleMark::AnatomyCircleMark;

protected:
    int TemplateStyle() const override { return Number; }
};

using AnatomyCircleMarkButton0 = AnatomyCircleMarkButton<0>;
using AnatomyCircleMarkButton1 = AnatomyCircleMarkButton<1>;
using AnatomyCircleMarkButton2 = AnatomyCircleMarkButton<2>;
using AnatomyCircleMarkButton3 = AnatomyCircleMarkButton<3>;

} // namespace soma::anatomy
