#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Template.h"

namespace soma {

/// Builds a tree outside the world, so that no step runs before the tree is whole. Private to the scene folder.
class TreeBuilder {
public:
    static SceneObject& Build(const Template& source, SceneObject* parent);
    static void BuildScene(const Template& scene);
    static SceneObject& Copy(SceneObject& original, SceneObject* parent);
    static void Imply(const Class& type);

private:
    struct Assignment {
        SceneObject* object;
        Field field;
        const Json* value;
    };
    using Twins = std::unordered_map<Object*, Object*>;

    explicit TreeBuilder(const Template& source) : mSource(source) {}

    std::unique_ptr<SceneObject> MakeTree();
    std::unique_ptr<SceneObject> MakeObject(const TemplateObject& stored, SceneObject* parent);
    void MakeComponent(SceneObject& object, const TemplateComponent& stored);
    bool PlanField(Component& component, std::string_view name, const Json& value);
    bool PlanOnAnyComponent(SceneObject& object, std::string_view name, const Json& value);
    void Report(const SceneObject& object, std::string_view problem) const;

    static std::unique_ptr<SceneObject> CopyObject(SceneObject& original, SceneObject* parent, Twins& twins);
    static void RunRestored(SceneObject& tree);
    static SceneObject& EnterWorld(std::unique_ptr<SceneObject> tree, SceneObject* parent);

    const Template& mSource;
    /// Component fields are set once all objects exist, as they may refer to any of them.
    std::vector<Assignment> mAssignments;
};

} // namespace soma
