#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/SceneObject.h"

namespace soma {

struct TemplateComponent {
    std::string className;
    /// Field values by name, and "enabled".
    Json fields = Json::Members{};

    void Describe(Fields& described);
};

struct TemplateObject {
    /// A member sets that field of the object ("name", "position"), or else of the first component that has it, or
    /// else of an implied component, which is added for it. "Image.color" names the component.
    Json fields = Json::Members{};
    std::vector<TemplateComponent> components;
    std::vector<TemplateObject> children;

    void Describe(Fields& described);
};

/// A tree of objects that is not in the scene: a window, a model part or a whole scene.
///
/// A field that refers to an object holds a path. It is tried from the field's own object ("Label", "..",
/// "../Title"), then at any depth below that object, then at any depth below each ancestor in the tree.
class Template : public Asset {
public:
    TemplateObject root;
    /// Gives the meshes, materials and other assets that fields name. It keeps their bundle alive.
    std::function<Result<std::shared_ptr<Asset>>(std::string_view path)> findAsset;
};

/// Lets a field of this class in a template add the component, as "anchor" adds a rectangle transform.
void RegisterImpliedComponent(const Class& type);

/// A new tree in the scene, named with "(Clone)", at its stored local pose. All objects and fields are there before
/// the first `Created` step runs. A class or field that is unknown or malformed is logged as an error and skipped.
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
/// The same for a copy of objects in the scene. Described fields are copied, and handlers are not. References within
/// the tree point into the copy.
SceneObject& Instantiate(SceneObject& original, SceneObject* parent = nullptr);

} // namespace soma
