#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/IDisposable.h"
#include "resources/tables/HotPointInfo.h"

namespace soma::anatomy {

/// One marker on a part of the viewer's model.
class AnatomyMarkBase : public Object, public virtual IDisposable {
public:
    AnatomyMarkBase(SceneObject& root, HotPointInfo record) : Root(root), hotPointInfos(std::move(record)) {}

    /// The part that it stands on.
    Handle<SceneObject> Root;
    HotPointInfo hotPointInfos;

    bool State() const { return mShown; }
    std::string RootID() const { return Root ? Root->Name() : std::string(); }
    const std::string& hotID() const { return hotPointInfos.Id; }
    const std::string& Style() const { return hotPointInfos.Style; }
    const std::string& Type() const { return hotPointInfos.Type; }

    /// Makes its objects, or none if the record is malformed.
    virtual Result<> OnCreate() { return {}; }
    virtual void Show() { mShown = true; }
    virtual void Hide() { mShown = false; }
    virtual void OnUpdate() {}
    void Dispose() override {
        Root = nullptr;
        hotPointInfos = {};
    }

private:
    bool mShown = false;
};

} // namespace soma::anatomy
