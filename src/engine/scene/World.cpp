#include "engine/scene/World.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/OrderedSet.h"
#include "engine/scene/TreeBuilder.h"

namespace soma {
namespace {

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

std::function<void()> TakeShutdownHook() {
    const std::lock_guard lock(shutdownMutex);
    if (atShutdown.empty())
        return {};
    auto hook = std::move(atShutdown.back());
    atShutdown.pop_back();
    return hook;
}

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
    for (const auto& root : world.roots)
        for (SceneObject* object : root->Subtree(Search::ActiveOnly))
            if (object->IsActiveInHierarchy())
                objects.push_back(object);
    return objects;
}

SceneObject* World::Find(std::string_view path) {
    for (SceneObject* object : ActiveObjects())
        if (EndsWithPath(*object, path))
            return object;
    return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) {
    const auto tagged = FindAllWithTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) {
    auto objects = ActiveObjects();
    std::erase_if(objects, [&](const SceneObject* object) { return object->Tag() != tag; });
    return objects;
}

void World::LoadScene(const Template& scene, SceneMode mode) {
    if (mode == SceneMode::Single) {
        for (SceneObject* root : Roots())
            if (!root->mKept && !root->mParent)
                root->DestroyNow();
        world.scenes.clear();
    }
    world.scenes.insert(scene.name);
    TreeBuilder::BuildScene(scene);
}

void World::UnloadScene(std::string_view name) {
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
    while (!world.awaitingFirstFrame.empty())
        for (Component* component : std::exchange(world.awaitingFirstFrame, {}))
            if (component && component->mRunning && !std::exchange(component->mHadFirstFrame, true))
                Guarded([&] { component->FirstFrame(); });
}

void World::RunStep(OrderedSet<Component>& stepped, void (Component::*step)()) {
    for (Component* component : auto(stepped.Items()))
        if (component->mRunning)
            Guarded([&] { (component->*step)(); });
}

void World::RunUpdates() {
    RunFirstFrames();
    RunStep(world.updating, &Component::Update);
}

void World::RunLateUpdates() {
    RunFirstFrames();
    RunStep(world.lateUpdating, &Component::LateUpdate);
}

void World::EndFrame() {
    while (!world.atEndOfFrame.empty() || !world.kept.empty()) {
        for (const Action<>& action : std::exchange(world.atEndOfFrame, {}))
            Guarded(action);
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
    world = {.shuttingDown = true};
}

std::vector<std::unique_ptr<SceneObject>>& World::OwnedRoots() {
    return world.roots;
}

void World::SetRunning(Component& component, bool running) {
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
