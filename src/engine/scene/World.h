#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/scene/SceneObject.h"

namespace soma {

class Template;
template <class T>
class OrderedSet;

enum class SceneMode { Single, Additive };

/// Owns all scene objects and runs their components' steps.
class World {
public:
    static std::vector<SceneObject*> Roots();

    // These see active objects only, and give what a walk from the roots meets first, parents before children. They
    // look only at the objects of that name or tag, so the rest of the world costs them nothing.

    /// By name, or by the end of a path: "Canvas/Title".
    static SceneObject* Find(std::string_view path);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
    template <class T>
    static T* FindComponent() {
        for (SceneObject* root : Roots())
            if (T* found = root->IsActiveInHierarchy() ? root->GetInChildren<T>() : nullptr)
                return found;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindComponents() {
        std::vector<T*> found;
        for (SceneObject* object : ActiveObjects())
            for (T* component : object->GetAll<T>())
                found.push_back(component);
        return found;
    }

    /// The children of the template's top object become roots of a scene named after the template. In single mode
    /// every root that is not kept is destroyed first.
    static void LoadScene(const Template& scene, SceneMode mode = SceneMode::Single);
    static void UnloadScene(std::string_view name);
    static bool IsSceneLoaded(std::string_view name);

    /// Runs `action` where destruction takes place, after drawing.
    static void AtEndOfFrame(Action<> action);
    /// For a plain object that is let go while one of its methods may be running.
    static void KeepUntilEndOfFrame(std::shared_ptr<const void> object);

    /// Runs `release` once when the application ends: after the last object is destroyed and while drawing is still
    /// up. The latest comes first. Any thread may call this.
    static void AtShutdown(std::function<void()> release);

    /// True from `Component::Quitting` on: nothing should be built any more.
    static bool IsShuttingDown();

    /// For the frame loop.
    static void Begin();
    static void RunUpdates();
    static void RunLateUpdates();
    static void EndFrame();
    static void Shutdown();

private:
    friend class Component;
    friend class SceneObject;

    static std::vector<SceneObject*> ActiveObjects();
    static std::vector<SceneObject*> Tagged(std::string_view tag, bool firstOnly);
    /// Active objects in the order of a walk from the roots, parents first; entering only what leads to them.
    static std::vector<SceneObject*> InTreeOrder(std::vector<SceneObject*> found, bool firstOnly);
    /// Keeps the indexes of names and tags up to date.
    static void File(SceneObject& object);
    static void Unfile(SceneObject& object);
    static void Refile(SceneObject& object);
    static void FileAgain();
    static std::vector<std::unique_ptr<SceneObject>>& OwnedRoots();
    static void SetRunning(Component& component, bool running);
    static void RunFirstFrames();
    static void RunStep(OrderedSet<Component>& stepped, void (Component::*step)());
};

} // namespace soma
