#pragma once

#include "display/viewer/ViewList.h"
#include "engine/core/Action.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace soma {

class ISceneObject;
class SceneObject;

/// One node of the shown model: a part that is drawn, or a group of parts.
class IShowObjectView {
public:
    virtual ~IShowObjectView() = default;

    std::string ID, Index, Name;
    /// 0 for a top-level part.
    int Level = 0;
    bool IsDragEnable = false;
    Action<bool> VisibleChanged, TransparentChanged, SelectedChanged;

    virtual void DisplayHighLight() = 0;
    virtual void DisplayNormal() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetTransparent() = 0;
    virtual void SetNoTransparent() = 0;
    virtual void ShowSignLabel() = 0;
    virtual void HideSignLabel() = 0;
    virtual void OnReset() = 0;
    /// Counts as visible again, if all its children do.
    virtual void ShowAll() = 0;

    /// Visible: false as soon as it, or any part below it, is hidden.
    virtual bool State() const = 0;
    virtual void SetState(bool visible) = 0;
    /// Whether there is anything left for `Hide` to take away.
    virtual bool IsDrawn() const = 0;
    virtual bool SelectState() const = 0;
    virtual bool TransparentState() const = 0;
    virtual bool SignLabelState() const = 0;

    virtual bool IsGroup() const = 0;
    virtual SceneObject& PartObject() const = 0;
    virtual ISceneObject& AsSceneObject() = 0;
    IShowObjectView* ParentView() const;
    std::vector<IShowObjectView*> ChildViews() const;
};

} // namespace soma
