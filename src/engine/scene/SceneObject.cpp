/*
 * Keeps the tree of scene objects, with their poses, activity and components. Each object is owned
 * by its parent's list or by the world's list of roots, and `Unlink` and `Link` move it between
 * them. World matrices are worked out on demand and kept until `InvalidateWorld` marks them stale,
 * which a `mPoseStamp` of 0 stands for. Changes of activity pass through `RefreshActivity`, which
 * settles the flags of the tree before components run their steps. Destroyed objects leave the
 * tree at once, but their memory is handed to the world until the end of the frame.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace soma {
namespace {

// Counts up before use, so the first stamp is 1 and 0 stays free to mean stale.
std::uint64_t lastPoseStamp = 0;
std::uint64_t placementChanges = 0;

// Takes an item out of its list without destroying it. The item must be in the list, as the result
// of the search is not tested.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T* item) {
    // From the back, where objects that were just made stand.
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& owned) { return owned.get() == item; });
    std::unique_ptr<T> extracted = std::move(*found);
    // The base of a reverse iterator lies one past its element, hence the step further before
    // `base`.
    list.erase(std::next(found).base());
    return extracted;
}

} // namespace

SceneObject::SceneObject() {
    World::File(*this);
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    auto* object = new SceneObject;
    object->SetName(std::move(name));
    object->Link(std::unique_ptr<SceneObject>(object), parent);
    // After `Link`, because activity depends on the parent.
    object->RefreshActivity();
    return *object;
}

SceneObject& SceneObject::CreateBeside(std::string name, SceneObject& other) {
    SceneObject& object = Create(std::move(name));
    // The new object is a root, and these two are looked up at the root.
    object.mKept = other.Root().mKept;
    object.mScene = other.Root().mScene;
    return object;
}

SceneObject::~SceneObject() {
    World::Unfile(*this);
}

void SceneObject::Destroy() {
    World::AtEndOfFrame({this, &SceneObject::DestroyNow});
}

void SceneObject::DestroyNow() {
    if (mDying)
        return;
    // Marked before any step runs, so that `RefreshActivity` finds the objects inactive and their
    // components run `Disabled` first.
    for (SceneObject* object : Subtree())
        object->mDying = true;
    RefreshActivity();
    for (Component* component : GetAllInChildren<Component>(Search::InactiveToo))
        component->RunDestroyed();
    // Lives end in a second pass, after the `Destroyed` steps, so one component can still reach
    // another while it is being destroyed.
    for (SceneObject* object : Subtree()) {
        for (const auto& component : object->mComponents)
            component->EndLife();
        object->EndLife();
    }
    World::KeepUntilEndOfFrame(Unlink());
    // Cleared last, since `Unlink` finds the owning list through the parent.
    mParent = nullptr;
}

void SceneObject::SetName(std::string name) {
    mName = std::move(name);
    World::File(*this);
}

void SceneObject::SetTag(std::string tag) {
    mTag = std::move(tag);
    World::File(*this);
}

std::string SceneObject::Path() const {
    return mParent ? mParent->Path() + '/' + mName : mName;
}

void SceneObject::SetActive(bool active) {
    mActive = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // All flags first, then the steps: a step sees the whole tree in its new state.
    std::vector<Component*> affected;
    const auto refresh = [&](this const auto& self, SceneObject& object) -> void {
        const bool active = object.mActive && !object.mDying && (!object.mParent || object.mParent->mActiveInHierarchy);
        // An object whose state stays the same changes nothing for its children, so the walk stops
        // there.
        if (std::exchange(object.mActiveInHierarchy, active) == active)
            return;
        object.Collect(affected);
        for (const auto& child : object.mChildren)
            self(*child);
    };
    refresh(*this);
    // A step may destroy a component further down this list. The pointer stays good, because
    // `Detach` leaves the memory with the world until the end of the frame.
    for (Component* component : affected)
        component->Synchronize();
}

void SceneObject::KeepAcrossScenes() {
    Root().mKept = true;
}

SceneObject& SceneObject::Root() {
    return mParent ? mParent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == mParent || mDying)
        return;
    // A loop of parents would have no root, and walks up the tree would not end.
    if (parent && parent->IsWithin(*this))
        return Log::Error("\"{}\" cannot be put under itself", Path());

    // A collapsed object has no world pose to keep.
    const bool keepsWorld =
        keep == Keep::WorldPose && !(mParent && mParent->IsCollapsed()) && !(parent && parent->IsCollapsed());
    // Read before the move, while the old parent still counts.
    const Pose world{Position(), Rotation(), WorldScale()};
    // Taken from the old root, in case this object is to be a root itself.
    mKept = Root().mKept;
    mScene = Root().mScene;
    // `Unlink` runs before the body of `Link`, so it still sees the old parent.
    Link(Unlink(), parent);
    if (keepsWorld) {
        // A world scale of 6 under a parent of scale 2 becomes a local scale of 3. `keepsWorld`
        // rules out a collapsed parent, whose scale could be 0.
        SetLocalScale(parent ? world.scale / parent->WorldScale() : world.scale);
        SetRotation(world.rotation);
        SetPosition(world.position);
    }
    // Components hear what was really done: `Keep::WorldPose` becomes `Keep::LocalPose` where a
    // collapsed parent stood in the way.
    for (Component* component : GetAll<Component>())
        Guarded([&] { component->ParentChanged(keepsWorld ? Keep::WorldPose : Keep::LocalPose); });
    RefreshActivity();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return mParent ? mParent->mChildren : World::OwnedRoots();
}

// Leaves `mParent` as it is, so that `SetSiblingIndex` finds the same list again.
std::unique_ptr<SceneObject> SceneObject::Unlink() {
    return Extract(Siblings(), this);
}

void SceneObject::Link(std::unique_ptr<SceneObject> self, SceneObject* parent) {
    // Set first, as `Siblings` picks the list by it.
    mParent = parent;
    Siblings().push_back(std::move(self));
    InvalidateWorld();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    for (const auto& child : mChildren)
        children.push_back(child.get());
    return children;
}

// Parents come before their children. This object itself is included even when it is inactive.
std::vector<SceneObject*> SceneObject::Subtree(Search search) {
    std::vector<SceneObject*> objects;
    const auto visit = [&](this const auto& self, SceneObject& object) -> void {
        objects.push_back(&object);
        for (const auto& child : object.mChildren)
            if (search == Search::InactiveToo || child->mActive)
                self(*child);
    };
    visit(*this);
    return objects;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (mDying)
        return;
    auto self = Unlink();
    auto& siblings = Siblings();
    // The index counts the list without this object: moving A to 2 in A, B, C leaves B, C, and
    // inserting at 2 gives B, C, A. An index out of range goes to the nearest end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

SceneObject* SceneObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // For "arm/hand", `next` is the child "arm" and the rest is "hand". Without a slash, `next` is
    // the answer; above a root it is null.
    const auto descend = [&](SceneObject* next) {
        return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
    };
    if (name == "." || name == "..")
        return descend(name == "." ? this : mParent);
    // Siblings may share a name. If the rest of the path fails under one, the next is tried.
    for (const auto& child : mChildren)
        if (SceneObject* found = child->mName == name ? descend(child.get()) : nullptr)
            return found;
    return nullptr;
}

// A match from this object itself wins; then the children are searched in order, each to its full
// depth.
SceneObject* SceneObject::FindDescendant(std::string_view path) {
    SceneObject* found = Find(path);
    for (auto child = mChildren.begin(); !found && child != mChildren.end(); ++child)
        found = (*child)->FindDescendant(path);
    return found;
}

Component* SceneObject::Add(const Class& type) {
    auto component = type.Create<Component>();
    return component ? &Add(type, std::move(component)) : nullptr;
}

Component& SceneObject::Add(const Class& type, std::unique_ptr<Component> component) {
    Component& added = Attach(type, std::move(component));
    // `Attach` runs no steps. This runs `Created` and `Enabled` at once if the object is active.
    added.Synchronize();
    return added;
}

Component& SceneObject::Attach(const Class& type, std::unique_ptr<Component> component) {
    component->mOwner = this;
    component->mClass = &type;
    return *mComponents.emplace_back(std::move(component));
}

void SceneObject::Detach(Component& component) {
    World::KeepUntilEndOfFrame(Extract(mComponents, &component));
}

void SceneObject::SetLocalPose(const Pose& pose) {
    if (std::exchange(mPose, pose) != pose)
        InvalidateWorld();
}

void SceneObject::SetPosition(Vec3 position) {
    // Under a collapsed parent no local position leads to a chosen world position, so the call
    // does nothing.
    if (position != Position() && !(mParent && mParent->IsCollapsed()))
        SetLocalPosition(mParent ? mParent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // Taking off the parent's rotation leaves the local one. Normalizing keeps rounding from
    // building up over many calls.
    SetLocalRotation(glm::normalize(mParent ? glm::inverse(mParent->Rotation()) * rotation : rotation));
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    // From its own position there is no direction to look in.
    if (point != Position())
        SetRotation(LookRotation(point - Position(), up));
}

const Mat4& SceneObject::WorldMatrix() const {
    if (mPoseStamp == 0) {
        constexpr float Vanishing = 1e-9f;
        // Brings the parents up to date first, which makes `mCollapsed` of the parent current for
        // the next line. It also means that a placed object has placed ancestors, on which
        // `InvalidateWorld` relies when it stops at a stale one.
        mWorld = mParent ? mParent->WorldMatrix() * mPose.Matrix() : mPose.Matrix();
        // A scale near 0 on any axis flattens the matrix, which then has no usable inverse.
        mCollapsed =
            (mParent && mParent->mCollapsed) || glm::any(glm::lessThan(glm::abs(mPose.scale), Vec3(Vanishing)));
        mPoseStamp = ++lastPoseStamp;
    }
    return mWorld;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // `IsCollapsed` also brings `mWorld` up to date, so it has to come first. A collapsed object
    // gives the origin.
    return IsCollapsed() ? Vec3{} : Vec3(glm::inverse(glm::dmat4(mWorld)) * glm::dvec4(worldPoint, 1));
}

bool SceneObject::IsCollapsed() const {
    WorldMatrix();
    return mCollapsed;
}

std::uint64_t SceneObject::PoseStamp() const {
    // Places the object if it is stale, so the stamp returned is not 0. An equal stamp later means
    // that the matrix was not worked out again.
    WorldMatrix();
    return mPoseStamp;
}

std::uint64_t SceneObject::PlacementChanges() {
    return placementChanges;
}

void SceneObject::SetLayer(int layer) {
    // A layer counts as placement here, so a result kept by this counter goes stale with it too.
    if (std::exchange(mLayer, layer) != layer)
        ++placementChanges;
}

void SceneObject::InvalidateWorld() {
    // Below a stale object all is stale already. An object that nobody has placed since it went stale needs no count:
    // whoever keeps a result of its pose has placed it.
    if (std::exchange(mPoseStamp, 0) == 0)
        return;
    ++placementChanges;
    for (const auto& child : mChildren)
        child->InvalidateWorld();
}

void SceneObject::Describe(Fields& fields) {
    // Whoever describes an object may go on to set its layer by name, and its name and tag.
    ++placementChanges;
    World::Refile(*this);
    fields.Add("name", mName);
    fields.Add("tag", mTag);
    fields.Add("layer", mLayer);
    fields.Add("active", mActive);
    fields.Add("kept", mKept);
    fields.Add("position", mPose.position);
    fields.Add("rotation", mPose.rotation);
    fields.Add("scale", mPose.scale);
}

} // namespace soma
