#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectIndex.h"

namespace soma {

/// What a change of parent leaves as it is.
enum class Keep { WorldPose, LocalPose };
/// Whether a search of descendants also enters inactive objects.
enum class Search { ActiveOnly, InactiveToo };

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};
constexpr bool IsLayerIn(int layer, LayerMask mask) {
    return mask >> (layer & 31) & 1;
}
namespace layers {
inline constexpr int Default = 0, UI = 5;
}

/// A node of the scene: a name, a pose under its parent, and components. The world owns it; keep a `Handle`.
class SceneObject final : public Object {
public:
    /// A new active object at its parent's origin.
    static SceneObject& Create(std::string name = {}, SceneObject* parent = nullptr);
    /// A new root that goes as the root of `other` goes: with its scene, or kept across scenes as that is.
    static SceneObject& CreateBeside(std::string name, SceneObject& other);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    /// Destroys the object and its descendants at the end of the frame.
    void Destroy();
    /// At once: handles read as null on return. The memory lasts to the end of the frame.
    void DestroyNow();

    const std::string& Name() const { return mName; }
    void SetName(std::string name);
    /// "Root/Child/This"
    std::string Path() const;
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag);
    int Layer() const { return mLayer; }
    void SetLayer(int layer);
    bool IsOnLayers(LayerMask mask) const { return IsLayerIn(mLayer, mask); }

    /// The object's own switch.
    bool IsActive() const { return mActive; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    /// Spares this object's root, and so whatever is or comes under it, when a scene replaces the others.
    void KeepAcrossScenes();

    // Hierarchy

    SceneObject* Parent() const { return mParent; }
    SceneObject& Root();
    /// The object becomes the last child. A parent that is the object itself or below it is refused with an error.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const { return *mChildren.at(index); }
    /// A copy, so the walk may change the hierarchy.
    std::vector<SceneObject*> Children() const;
    /// This object and its descendants, parents first. This object is always among them.
    std::vector<SceneObject*> Subtree(Search search = Search::InactiveToo);
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// A child, or with "a/b" a grandchild, active or not. ".." is the parent and "." the object itself.
    SceneObject* Find(std::string_view path);
    /// The same at any depth. At each object its own children are tried before theirs.
    SceneObject* FindDescendant(std::string_view path);

    // Components. `T` may be a base class or an interface. Disabled components are found too.

    /// On an active object the steps `Created` and `Enabled` run inside the call.
    template <std::derived_from<Component> T>
    T& Add() {
        return static_cast<T&>(Add(ClassOf<T>(), std::make_unique<T>()));
    }
    /// Null for a class that is no component.
    Component* Add(const Class& type);
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    T* Get() const {
        for (const auto& component : mComponents)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    /// The first one, if it is enabled.
    template <class T>
    T* GetEnabled() const {
        T* found = Get<T>();
        return found && found->IsEnabled() ? found : nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !mParent ? found : mParent->GetInParents<T>();
    }
    /// On this object or a descendant.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        T* found = Get<T>();
        for (auto child = mChildren.begin(); !found && child != mChildren.end(); ++child)
            if (search == Search::InactiveToo || (*child)->mActive)
                found = (*child)->GetInChildren<T>(search);
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> found;
        for (const SceneObject* object : Subtree(search))
            object->Collect(found);
        return found;
    }

    // Pose. Setting the value that is already there is no change.

    const Pose& LocalPose() const { return mPose; }
    void SetLocalPose(const Pose& pose);
    Vec3 LocalPosition() const { return mPose.position; }
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, mPose.rotation, mPose.scale}); }
    Quat LocalRotation() const { return mPose.rotation; }
    void SetLocalRotation(Quat rotation) { SetLocalPose({mPose.position, rotation, mPose.scale}); }
    Vec3 LocalEuler() const { return ToEuler(mPose.rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return mPose.scale; }
    void SetLocalScale(Vec3 scale) { SetLocalPose({mPose.position, mPose.rotation, scale}); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    /// Does nothing under a collapsed parent.
    void SetPosition(Vec3 position);
    Quat Rotation() const { return mParent ? mParent->Rotation() * mPose.rotation : mPose.rotation; }
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the scales along the path; exact unless a turned object lies under an uneven scale.
    Vec3 WorldScale() const { return mParent ? mParent->WorldScale() * mPose.scale : mPose.scale; }
    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    Vec3 Forward() const { return Rotation() * axis::Forward; }
    /// Turns +z to the point. Does nothing when the object is at that point.
    void LookAt(Vec3 point, Vec3 up = axis::Up);

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    /// Zero for a collapsed object.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Scaled to zero, itself or through an ancestor: not drawn, not hit, and without bounds.
    bool IsCollapsed() const;
    /// Differs from every earlier stamp of any object once the world matrix has changed.
    std::uint64_t PoseStamp() const;
    /// Grows with each change to any object's pose, parent or layer, so that what follows from these alone can be kept
    /// while it stands.
    static std::uint64_t PlacementChanges();

    void Describe(Fields& fields) override;

private:
    friend class Component;
    friend class TreeBuilder;
    friend class World;

    SceneObject();
    Component& Add(const Class& type, std::unique_ptr<Component> component);
    /// Without running any step.
    Component& Attach(const Class& type, std::unique_ptr<Component> component);
    void Detach(Component& component);
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Unlink();
    void Link(std::unique_ptr<SceneObject> self, SceneObject* parent);
    void RefreshActivity();
    void InvalidateWorld();

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : mComponents)
            if (T* typed = dynamic_cast<T*>(component.get()))
                found.push_back(typed);
    }

    std::string mName;
    std::string mTag;
    int mLayer = layers::Default;
    bool mActive = true;
    bool mActiveInHierarchy = false;
    bool mDying = false;
    /// Of a root: whether it is kept, and else the scene it goes with.
    bool mKept = false;
    std::string mScene;

    SceneObject* mParent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;

    Pose mPose;
    mutable Mat4 mWorld;
    mutable std::uint64_t mPoseStamp = 0; ///< 0 while `mWorld` is stale.
    mutable bool mCollapsed = false;

    /// Where the world files the object by name and by tag.
    ObjectIndex::Entry mNameEntry, mTagEntry;
    /// Fields were handed out since it was last filed, and may have changed its name or tag.
    bool mRefile = false;
};

} // namespace soma
