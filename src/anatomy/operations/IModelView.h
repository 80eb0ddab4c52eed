#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/IDisposable.h"

namespace soma::anatomy {

/// Something in the 3D view that can be selected. An implementation is an `Object`; `Dispose` destroys what it shows.
class IModelView : public virtual IDisposable {
public:
    virtual std::string ID() const = 0;
    /// Null once the object is destroyed.
    virtual SceneObject* Trans() const = 0;
    /// Whether it was last shown rather than hidden; false until then.
    virtual bool State() const = 0;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void OnReset() = 0;
    virtual void SetHighlight() = 0;
    virtual void SetNoHighlight() = 0;
};

/// One part of a model.
class IAnatomyModelView : public IModelView {
public:
    /// Whether it was last made opaque rather than X-rayed; false until then.
    virtual bool OpaqueState() const = 0;

    virtual void SetTransparent() = 0;
    virtual void SetOpaque() = 0;
    /// Lets go of the part's renderers and materials.
    virtual void Clear() = 0;
};

enum class ClickTypeEnum { MODEL, HOTLABEL };

class IClickObject {
public:
    virtual ~IClickObject() = default;

    ClickTypeEnum ClickType = ClickTypeEnum::MODEL;
};

} // namespace soma::anatomy
