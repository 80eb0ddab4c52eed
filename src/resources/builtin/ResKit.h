#pragma once

#include "engine/assets/Builtin.h"
#include "resources/loaders/IResLoad.h"

namespace soma {

/// Loads from the built-in resource folder; what is missing gives null.
class ResKit {
public:
    template <class T>
    static std::shared_ptr<T> LoadAsset(std::string_view path) {
        return Builtin::Load<T>(path);
    }
    static SceneObject* LoadGameObject(std::string_view path, SceneObject* parent = nullptr) {
        return InstantiateIfFound(LoadAsset<Template>(path), parent);
    }
};

} // namespace soma
