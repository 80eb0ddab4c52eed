/*
 * Holds the objects of the scene and drives their frame. The roots own their trees, while two
 * indexes find objects by name and tag; changes made through fields are noted and filed at the
 * next lookup. A running component is listed for the steps its class has, and the step functions
 * go through those lists. Actions and memory put off to the end of the frame wait for `EndFrame`,
 * which `Shutdown` also calls between its stages.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/OrderedSet.h"
#include "engine/scene/TreeBuilder.h"

namespace soma {
namespace {

// Defined before the world, so that they outlast every object in it.
ObjectIndex byName, byTag;
/// Objects whose fields were handed out since they were last filed.
std::vector<SceneObject*> refiling;

struct State {
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::set<std::string, std::less<>> scenes;
    // The running components that have these steps.
    OrderedSet<Component> updating;
    OrderedSet<Component> lateUpdating;
    std::vector<Handle<Component>> awaitingFirstFrame;
    std::vector<Action<>> atEndOfFrame;
    std::vector<std::shared_ptr<const void>> kept;
    bool shuttingDown = false;
} world;

std::mutex shutdownMutex;
std::vector<std::function<void()>> atShutdown;

// Gives the latest hook first. The lock is released before the hook runs, so a hook may register
// another.
std::function<void()> TakeShutdownHook() {
    const std::lock_guard lock(shutdownMutex);
    if (atShutdown.empty())
        return {};
    auto hook = std::move(atShutdown.back());
    atShutdown.pop_back();
    return hook;
}

// Compares from the last name upwards. For Root/Panel/Button, "Button" and "Panel/Button" match. A
// leading slash ties the path to a root, so "/Root/Panel/Button" matches and "/Panel/Button" does
// not.
bool EndsWithPath(const SceneObject& object, std::string_view path) {
    if (path == object.Name())
        return true;
    const std::size_t slash = path.rfind('/');
    return slash != path.npos && path.substr(slash + 1) == object.Name() &&
           (object.Parent() ? EndsWithPath(*object.Parent(), path.substr(0, slash)) : slash == 0);
}

} // namespace

std::vector<SceneObject*> World::Roots() {
    std::vector<SceneObject*> roots;
    for (const auto& root : world.roots)
        roots.push_back(root.get());
    return roots;
}

std::vector<SceneObject*> World::ActiveObjects() {
    std::vector<SceneObject*> objects;
    // An inactive root is not entered: all below it is inactive too.
    for (const auto& root : world.roots)
        if (root->mActiveInHierarchy)
            for (SceneObject* object : root->Subtree(Search::ActiveOnly))
                if (object->IsActiveInHierarchy())
                    objects.push_back(object);
    return objects;
}

SceneObject* World::Find(std::string_view path) {
    FileAgain();
    std::vector<SceneObject*> found;
    const auto collect = [&](std::string_view name) {
        for (const ObjectIndex::Member& member : byName.At(name))
            if (member.object->mActiveInHierarchy && EndsWithPath(*member.object, path))
                found.push_back(member.object);
    };
    // A name may hold a slash itself.
    collect(path);
    // For "Panel/Button" this adds the objects named "Button" whose parents match. The two names
    // differ in length, so no object is collected twice.
    if (const std::size_t slash = path.rfind('/'); slash != path.npos)
        collect(path.substr(slash + 1));
    return found.empty() ? nullptr : InTreeOrder(std::move(found), true).front();
}

SceneObject* World::FindWithTag(std::string_view tag) {
    const auto tagged = Tagged(tag, true);
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) {
    return Tagged(tag, false);
}

std::vector<SceneObject*> World::Tagged(std::string_view tag, bool firstOnly) {
    FileAgain();
    std::vector<SceneObject*> found;
    for (const ObjectIndex::Member& member : byTag.At(tag))
        if (member.object->mActiveInHierarchy)
            found.push_back(member.object);
    return InTreeOrder(std::move(found), firstOnly);
}

std::vector<SceneObject*> World::InTreeOrder(std::vector<SceneObject*> found, bool firstOnly) {
    if (found.size() < 2)
        return found;
    // The objects found, and those that hold one of them below, which are active too. Only these are entered.
    std::unordered_map<const SceneObject*, bool> isFound;
    for (const SceneObject* object : found)
        isFound[object] = true;
    // Stops at an ancestor already in the map, as the path above it is marked by its own climb.
    // `try_emplace` leaves a found ancestor true.
    for (const SceneObject* object : found)
        for (const SceneObject* above = object->mParent; above && isFound.try_emplace(above, false).second;
             above = above->mParent) {
        }
    std::vector<SceneObject*> ordered;
    // Lists parents first. With A and C found in Root(A, B(C)), Root and B are entered but not
    // listed, which gives A, C. Returning true ends the whole walk.
    const auto visit = [&](this const auto& self, SceneObject& object) -> bool {
        if (isFound.at(&object)) {
            ordered.push_back(&object);
            if (firstOnly)
                return true;
        }
        for (const auto& child : object.mChildren)
            if (isFound.contains(child.get()) && self(*child))
                return true;
        return false;
    };
    for (const auto& root : world.roots)
        if (isFound.contains(root.get()) && visit(*root))
            break;
    return ordered;
}

void World::File(SceneObject& object) {
    byName.Put(object.mNameEntry, object, object.mName);
    byTag.Put(object.mTagEntry, object, object.mTag);
}

void World::Unfile(SceneObject& object) {
    // Empties the list of waiting objects, which would otherwise keep a pointer to this one.
    if (object.mRefile)
        FileAgain();
    byName.Remove(object.mNameEntry);
    byTag.Remove(object.mTagEntry);
}

// Filing waits for the next lookup, as the fields may be changed after this call. The flag keeps
// an object from being listed twice.
void World::Refile(SceneObject& object) {
    if (!std::exchange(object.mRefile, true))
        refiling.push_back(&object);
}

void World::FileAgain() {
    // An object leaving the world files the others first, so that all of these are there.
    for (SceneObject* object : std::exchange(refiling, {})) {
        object->mRefile = false;
        File(*object);
    }
}

void World::LoadScene(const Template& scene, SceneMode mode) {
    if (mode == SceneMode::Single) {
        // Walks a copy, since destroying changes the list. A root that has meanwhile been put
        // under a parent goes or stays with its new root.
        for (SceneObject* root : Roots())
            if (!root->mKept && !root->mParent)
                root->DestroyNow();
        world.scenes.clear();
    }
    // Entered before the build, so that steps run by it find the scene loaded.
    world.scenes.insert(scene.name);
    TreeBuilder::BuildScene(scene);
}

void World::UnloadScene(std::string_view name) {
    // A scene loaded twice has one entry here, so a single unload removes the roots of both.
    if (world.scenes.erase(std::string(name)) == 0)
        return;
    for (SceneObject* root : Roots())
        if (!root->mKept && !root->mParent && root->mScene == name)
            root->DestroyNow();
}

bool World::IsSceneLoaded(std::string_view name) {
    return world.scenes.contains(name);
}

void World::AtEndOfFrame(Action<> action) {
    world.atEndOfFrame.push_back(std::move(action));
}

void World::KeepUntilEndOfFrame(std::shared_ptr<const void> object) {
    world.kept.push_back(std::move(object));
}

void World::AtShutdown(std::function<void()> release) {
    const std::lock_guard lock(shutdownMutex);
    atShutdown.push_back(std::move(release));
}

bool World::IsShuttingDown() {
    return world.shuttingDown;
}

void World::Begin() {
    world.shuttingDown = false;
}

void World::RunFirstFrames() {
    // A first frame may start further components, and the outer loop runs theirs in the same call.
    // One that is not running is dropped, and `SetRunning` queues it again when it next runs. The
    // flag limits a component that was queued twice to one first frame.
    while (!world.awaitingFirstFrame.empty())
        for (Component* component : std::exchange(world.awaitingFirstFrame, {}))
            if (component && component->mRunning && !std::exchange(component->mHadFirstFrame, true))
                Guarded([&] { component->FirstFrame(); });
}

void World::RunStep(OrderedSet<Component>& stepped, void (Component::*step)()) {
    // Walks a copy, as a step may start or stop components. One started meanwhile waits for the
    // next pass, and one stopped is skipped.
    for (Component* component : auto(stepped.Items()))
        if (component->mRunning)
            Guarded([&] { (component->*step)(); });
}

void World::RunUpdates() {
    RunFirstFrames();
    RunStep(world.updating, &Component::Update);
}

void World::RunLateUpdates() {
    // Gives a component started during the updates its first frame before its first late update.
    RunFirstFrames();
    RunStep(world.lateUpdating, &Component::LateUpdate);
}

void World::EndFrame() {
    while (!world.atEndOfFrame.empty() || !world.kept.empty()) {
        for (const Action<>& action : std::exchange(world.atEndOfFrame, {}))
            Guarded(action);
        // Kept memory goes only when no action is left that could use it. It is taken out of the
        // list first, because destructors may add to the list; the outer loop then goes round
        // again.
        if (world.atEndOfFrame.empty())
            std::exchange(world.kept, {});
    }
    memory::GiveBackIfAsked();
}

void World::Shutdown() {
    world.shuttingDown = true;
    for (Component* component : FindComponents<Component>())
        Guarded([&] { component->Quitting(); });
    Routines::StopAll();
    // The managers are on kept roots, and what is in the scene may still call them as it goes.
    for (SceneObject* root : Roots())
        if (!root->mKept)
            root->DestroyNow();
    // Hooks and end-of-frame actions may create new roots, so this repeats until none is left. An
    // `EndFrame` after each hook frees what it put off before the next hook runs.
    do {
        while (!world.roots.empty())
            world.roots.back()->DestroyNow();
        EndFrame();
        while (const auto release = TakeShutdownHook()) {
            Guarded(release);
            EndFrame();
        }
    } while (!world.roots.empty());
    Routines::StopAll();
    // Clears the rest of the state, but the flag stays set until `Begin`.
    world = {.shuttingDown = true};
}

std::vector<std::unique_ptr<SceneObject>>& World::OwnedRoots() {
    return world.roots;
}

void World::SetRunning(Component& component, bool running) {
    // The first-frame queue is left alone here, as `RunFirstFrames` passes over what is not
    // running.
    if (!running) {
        world.updating.Remove(&component);
        world.lateUpdating.Remove(&component);
        return;
    }
    const std::uint8_t steps = component.GetClass().steps;
    if (steps & Component::UpdateStep)
        world.updating.Add(&component);
    if (steps & Component::LateUpdateStep)
        world.lateUpdating.Add(&component);
    if (steps & Component::FirstFrameStep && !component.mHadFirstFrame)
        world.awaitingFirstFrame.emplace_back(component);
}

} // namespace soma
