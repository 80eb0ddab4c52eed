#pragma once

#include "framework/bus/ControlBase.h"
#include "framework/objects/SceneObjctManager.h"

namespace soma {

/// The base of named objects that take messages. It is listed in `SceneObjctManager` from its creation to its
/// destruction, under the name its object had then, less "(Clone)".
class ObjectControlBase : public ControlBase<SceneObjctManager>, public ISceneObject {
public:
    void OnInit() override { Regist(); }
    void Excute(std::string_view, const Any&) override {}
    /// Sends to the scene objects that are bound to the code.
    virtual void Dispatch(std::string_view eventCode, const Any& message = {});

    const std::string& ObjectID() const override { return mObjectID; }
    void SetObjectID(std::string id) override { mObjectID = std::move(id); }
    SceneObject* GetGameObject() override { return &Owner(); }
    void Regist() override;

protected:
    void Created() override;
    void Destroyed() override;

private:
    std::string mObjectID;
};

} // namespace soma
