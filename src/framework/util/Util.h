#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Builtin.h"
#include "engine/core/Result.h"
#include "engine/scene/SceneObject.h"

namespace soma {

class Util {
public:
    /// Takes one whole turn off an angle beyond ±360, then clamps it.
    static float ClampAngle(float angle, float min, float max);
    /// From the smaller bound up to, and without, the larger.
    static int GetRandomInt(int num1, int num2);
    /// The local time as "yyyyMMddHHmmssfff". No two calls give the same id.
    static std::string CreateIDByTime();

    /// "RRGGBBAA"
    static std::string ColorToHex(Color color);
    static Result<Color> HexToColor(std::string_view hex);
    static Color RGBToColor(int r, int g, int b, int a);
    /// From "1,2.5,-3" or "(1.0, 2.5, -3.0)".
    static Result<Vec3> StringToVector3(std::string_view text);
    /// "1.000,2.500,-3.000"
    static std::string Vector3ToString(Vec3 vector);

    /// Frees the built-in assets that nobody holds.
    static void ClearMemory() { Builtin::ReleaseUnused(); }

    static void FullScreen(bool flag);
    /// From resolutions ordered smallest first, of which there is at least one: the largest for full screen, else one
    /// about four sizes below it.
    static Size ChooseResolution(std::span<const Size> resolutions, bool fullScreen);

    static SceneObject* FindChildTrans(SceneObject& parent, std::string_view childName) {
        return parent.FindDescendant(childName);
    }
    /// Puts `child` at its new parent's origin, unturned and unscaled, and on its layer.
    static void AddChildToParent(SceneObject& parent, SceneObject& child);
    /// Of the object and all its descendants.
    static void SetLayer(SceneObject& object, int layer);

    /// Replaces any `T` that the descendant has. Null when there is no such descendant.
    template <class T>
    static T* AddChildComponent(SceneObject& parent, std::string_view childName) {
        SceneObject* child = parent.FindDescendant(childName);
        if (!child)
            return nullptr;
        for (T* component : child->GetAll<T>())
            component->DestroyNow();
        return &child->Add<T>();
    }

    template <class T>
    static T* GetChildComponent(SceneObject& parent, std::string_view childName) {
        SceneObject* child = parent.FindDescendant(childName);
        return child ? child->Get<T>() : nullptr;
    }

    /// Those of the active direct children.
    template <class T>
    static std::vector<T*> GetChildComponentsNoParent(SceneObject& parent) {
        auto found = parent.GetAllInChildren<T>();
        std::erase_if(found, [&](T* component) { return component->Owner().Parent() != &parent; });
        return found;
    }
};

class TransformExtension {
public:
    static SceneObject* FindChildByName(SceneObject& target, std::string_view name) {
        return target.FindDescendant(name);
    }
    template <class T>
    static T* FindChildByName(SceneObject& target, std::string_view name) {
        return Util::GetChildComponent<T>(target, name);
    }
};

} // namespace soma
