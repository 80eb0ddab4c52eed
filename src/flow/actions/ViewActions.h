#pragma once

#include "engine/render/Material.h"
#include "flow/core/MonoBaseNode.h"

namespace soma::flow {

/// Gives one material of a registered object another main texture.
class SetTexture : public ActionNode {
public:
    std::string MeshObjectName;
    int MaterialIndex = 0;
    std::string TexurePath;

    void OnEnter() override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;

private:
    std::shared_ptr<Material> Mat;
    std::shared_ptr<Texture> Tex;
};

class VRUIHideAction : public ActionNode {
public:
    std::string UIViewName;

    void OnEnter() override;
    void Describe(Fields& fields) override;
};

/// Shows a window in the scene at `ShowPositionTarget`, with the value that `objectType` picks as its data.
class VRUIShowAction : public ActionNode {
public:
    enum class ObjectType { None, GameObject, Transform, String, Float, Int, Data };

    ObjectType objectType = ObjectType::None;
    std::string UIViewName;
    Handle<SceneObject> ShowPositionTarget;
    Any Value;
    std::string stringValue;
    int intValue = 0;
    float floatValue = 0;
    Handle<SceneObject> transformValue, gameObjectValue;
    std::shared_ptr<Asset> objectData;

    void OnEnter() override;
    void Describe(Fields& fields) override;

private:
    Any PickedValue() const;
};

} // namespace soma::flow
