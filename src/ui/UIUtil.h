#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/core/Action.h"

namespace soma {

class IButtonInfo {
public:
    virtual ~IButtonInfo() = default;

    virtual std::string GetID() const = 0;
    virtual std::string GetName() const = 0;
    virtual bool GetEnable() const = 0;
};

template <class T>
class IButtonInfoList {
public:
    virtual ~IButtonInfoList() = default;
    virtual std::vector<T> GetInfoList() const = 0;
};

class UIUtil {
public:
    /// Where `WorldToUI` puts what is out of sight.
    static constexpr float FarAway = 10000;

    /// Whether the touch service's pointer is over the canvas "UICanvas", or without one, over the first canvas.
    static bool CheckUIRayCast();
    /// Whether the point is over any canvas, or over a collider that takes pointer events.
    static bool CheckUIRayCast(Vec2 screenPoint);
    /// The hindmost UI object under the touch service's pointer, which is a finger as well as the mouse; without the
    /// service, under the mouse.
    static SceneObject* GetCurrentSelectUI();

    /// Puts `child` at its parent's origin and on its layer; one without a rectangle fills the parent.
    static void AddChildForCanvas(SceneObject& parent, SceneObject& child);
    /// Reparents a rectangle and keeps its anchored position, size and scale. Leaves any other object alone.
    static void AnchorUIChild(SceneObject& parent, SceneObject& child);

    /// In units of the canvas's reference resolution, from its centre.
    static Vec3 WorldToUI(const Canvas& canvas, const Camera& camera, Vec3 position);
    /// Of the main camera.
    static bool IsInView(Vec3 position);
    /// A world position as a point of the canvas's rectangle.
    static Vec2 ScreenToUI(const Canvas& canvas, const Camera& camera, Vec3 position);

    /// A copy under `parent`, or else beside the original.
    static SceneObject& CreateButton(SceneObject& original, SceneObject* parent = nullptr, const Pose& pose = {});
    /// Destroys those that are still there, at once, and empties the list.
    static void DestroyAll(std::vector<Handle<SceneObject>>& objects);
    /// An active copy for each record. Its click gives `action` the record's id.
    template <std::derived_from<IButtonInfo> T>
    static std::vector<SceneObject*> CreateButtonList(const std::vector<T>& infoList, SceneObject& original,
                                                      const Action<std::string>& action) {
        std::vector<SceneObject*> buttons;
        for (const T& info : infoList)
            buttons.push_back(&CreateButtonFor(info, original, action));
        return buttons;
    }
    template <class T>
    static std::vector<SceneObject*> CreateButtonList(const IButtonInfoList<T>& infos, SceneObject& original,
                                                      const Action<std::string>& action) {
        return CreateButtonList(infos.GetInfoList(), original, action);
    }

private:
    static SceneObject& CreateButtonFor(const IButtonInfo& info, SceneObject& original,
                                        const Action<std::string>& action);
};

} // namespace soma
