/*
 * Gives the parts of a template their described fields and hands the public calls on to
 * `TreeBuilder`: one `Instantiate` builds from stored data, the other copies live objects, and
 * both return the new top object.
 */
#include "engine/scene/Template.h"

#include "engine/scene/TreeBuilder.h"

namespace soma {

void TemplateComponent::Describe(Fields& described) {
    described.Add("class", className);
    described.Add("fields", fields);
}

void TemplateObject::Describe(Fields& described) {
    described.Add("fields", fields);
    described.Add("components", components);
    described.Add("children", children);
}

void RegisterImpliedComponent(const Class& type) {
    TreeBuilder::Imply(type);
}

SceneObject& Instantiate(const Template& source, SceneObject* parent) {
    return TreeBuilder::Build(source, parent);
}

SceneObject& Instantiate(SceneObject& original, SceneObject* parent) {
    return TreeBuilder::Copy(original, parent);
}

} // namespace soma
