#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/bus/ManageBase.h"
#include "framework/objects/GameUtil.h"

namespace soma {

/// A component that lists its object under a name.
class ISceneObject {
public:
    virtual ~ISceneObject() = default;

    virtual const std::string& ObjectID() const = 0;
    virtual void SetObjectID(std::string id) = 0;
    virtual SceneObject* GetGameObject() = 0;
    virtual void Regist() = 0;
};

struct SceneObjectInfo {
    struct ObjectTypeInfo {
        std::string Type;
        std::vector<std::string> Attribute;
        std::vector<Any> AttributeValue;
    };

    std::string ID;
    std::string Name;
    std::vector<ObjectTypeInfo> TypeList;
};

/// The manager of the area `SCENEOBJECT`, and the registry of named objects.
class SceneObjctManager : public AreaManager<SceneObjctManager> {
public:
    /// A name that is taken keeps its first object.
    void RegistObject(const std::string& name, ISceneObject& object);
    void RemoveObject(const std::string& name);
    /// Leaves the entry alone if it is another object's.
    void RemoveObject(const std::string& name, const ISceneObject& object);
    SceneObject* GetObject(std::string_view name) const;

    template <class T>
    T* GetComponent(std::string_view name) const {
        SceneObject* object = GetObject(name);
        return object ? object->Get<T>() : nullptr;
    }

    template <class T>
    T* AddComponent(std::string_view name) {
        SceneObject* object = GetObjectOrWarn(name, "添加组件失败" + ClassOf<T>().name);
        return object ? &object->Add<T>() : nullptr;
    }

    template <class T>
    bool RemoveComponent(std::string_view name) {
        SceneObject* object = GetObjectOrWarn(name, ClassOf<T>().name);
        if (T* component = object ? object->Get<T>() : nullptr)
            component->DestroyNow();
        return object != nullptr;
    }

    /// Adds a `T` to the objects that carry one of the tags.
    template <class T>
    void Initialize(std::initializer_list<std::string_view> tags) {
        for (const std::string_view tag : tags)
            for (SceneObject* object : GameUtil::GetObjectListByTag(tag))
                object->Add<T>();
    }

    /// Drops every binding of the area and every name.
    void Clear() override;
    /// Writes nothing.
    void LogAllSceneObject() const {}

private:
    SceneObject* GetObjectOrWarn(std::string_view name, std::string_view warning) const;

    std::map<std::string, Handle<ISceneObject>, std::less<>> mObjects;
};

} // namespace soma
