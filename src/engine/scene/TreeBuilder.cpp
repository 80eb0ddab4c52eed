/*
 * Turns a template, or objects already in the scene, into a new tree and brings it into the world.
 * For a template, `MakeObject` creates objects and components but only notes the component fields,
 * and `MakeTree` reads these once every reference has its target. A copy fills its fields at once
 * and redirects its references afterwards. `EnterWorld` finishes a single tree and `BuildScene` a
 * set of roots; both run `Restored` before they bring activity up to date.
 */
#include "engine/scene/TreeBuilder.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace soma {
namespace {

std::vector<const Class*> impliedComponents;

std::span<const Json::Members::value_type> MembersOf(const Json& json) {
    if (const auto* members = json.As<Json::Members>())
        return *members;
    return {};
}

// For "Title" asked from Window/Panel/Label, this tries the children of Label, then any depth
// below Label, Panel and Window in turn. The top lies below no scope, so its own name is compared.
// The object comes before its components in the result, so a reference may mean either.
std::vector<Object*> FindReferenced(SceneObject& from, std::string_view path) {
    SceneObject* found = from.Find(path);
    for (SceneObject* scope = &from; scope && !found; scope = scope->Parent())
        found = scope->Name() == path && !scope->Parent() ? scope : scope->FindDescendant(path);
    if (!found)
        return {};
    auto candidates = found->GetAll<Object>();
    candidates.insert(candidates.begin(), found);
    return candidates;
}

// Walks both field lists in step, so both objects must describe the same fields in the same order.
void CopyFields(Object& original, Object& copy) {
    const Fields from(original);
    auto source = from.begin();
    for (const Field& field : Fields(copy))
        field.CopyFrom(*source++);
}

} // namespace

SceneObject& TreeBuilder::Build(const Template& source, SceneObject* parent) {
    return EnterWorld(TreeBuilder(source).MakeTree(), parent);
}

void TreeBuilder::BuildScene(const Template& scene) {
    // The template's root is only a holder: its children become the roots of the scene, and it is
    // gone on return.
    const auto top = TreeBuilder(scene).MakeTree();
    RunRestored(*top);
    // Listed after `Restored`, which may change the tree, and before the roots leave `top`.
    // Parents come first, so a parent's flag is set when its child reads it: an active object
    // under an inactive one gets false.
    const auto objects = top->Subtree();
    const auto components = top->GetAllInChildren<Component>(Search::InactiveToo);
    // Every root must be findable before the first step of any runs.
    for (SceneObject* object : std::span(objects).subspan(1))
        object->mActiveInHierarchy =
            object->mActive && (object->mParent == top.get() || object->mParent->mActiveInHierarchy);
    for (auto& owned : std::exchange(top->mChildren, {})) {
        SceneObject& root = *owned;
        root.mScene = scene.name;
        root.Link(std::move(owned), nullptr);
    }
    for (Component* component : components)
        if (component->mOwner != top.get())
            component->Synchronize();
}

SceneObject& TreeBuilder::Copy(SceneObject& original, SceneObject* parent) {
    Twins twins;
    auto copy = CopyObject(original, nullptr, twins);
    copy->mKept = false;
    // A reference into the tree is turned to the twin; one to an object outside it stays as it is.
    const TwinLookup twinOf = [&](Object* object) { return twins.contains(object) ? twins.at(object) : object; };
    for (Component* component : copy->GetAllInChildren<Component>(Search::InactiveToo))
        for (const Field& field : Fields(*component))
            field.Relink(twinOf);
    return EnterWorld(std::move(copy), parent);
}

void TreeBuilder::Imply(const Class& type) {
    if (std::ranges::find(impliedComponents, &type) == impliedComponents.end())
        impliedComponents.push_back(&type);
}

std::unique_ptr<SceneObject> TreeBuilder::MakeTree() {
    auto tree = MakeObject(mSource.root, nullptr);
    // Captured by reference, so that each path is looked up from the object whose field is being
    // read.
    SceneObject* current = nullptr;
    const References references{[&](std::string_view path) { return FindReferenced(*current, path); },
                                mSource.findAsset};
    for (const auto& [object, field, value] : mAssignments) {
        current = object;
        if (const auto read = field.Read(*value, references); !read)
            Report(*object, read.error());
    }
    return tree;
}

std::unique_ptr<SceneObject> TreeBuilder::MakeObject(const TemplateObject& stored, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject);
    object->mParent = parent;
    const Fields own(*object);
    if (const auto read = own.Read(stored.fields); !read)
        Report(*object, read.error());
    // Made before the loose fields are placed, so that a field lands on a stored component before
    // an implied one is added for it.
    for (const TemplateComponent& component : stored.components)
        MakeComponent(*object, component);
    for (const auto& [name, value] : MembersOf(stored.fields))
        if (!own.Find(name) && !PlanOnAnyComponent(*object, name, value))
            Report(*object, fmt::format("no field \"{}\"", name));
    for (const TemplateObject& child : stored.children)
        object->mChildren.push_back(MakeObject(child, object.get()));
    return object;
}

void TreeBuilder::MakeComponent(SceneObject& object, const TemplateComponent& stored) {
    const Class* type = Class::Find(stored.className);
    auto made = type && type->kind == ClassKind::Component ? type->Create<Component>() : nullptr;
    if (!made)
        return Report(object, fmt::format("no component class \"{}\"", stored.className));
    Component& component = object.Attach(*type, std::move(made));
    for (const auto& [name, value] : MembersOf(stored.fields))
        if (!PlanField(component, name, value))
            Report(object, fmt::format("{} has no field \"{}\"", type->name, name));
}

// Notes the value without reading it, so true means only that the field exists. The assignment
// points into the template, which must stay unchanged until `MakeTree` is done.
bool TreeBuilder::PlanField(Component& component, std::string_view name, const Json& value) {
    Fields fields(component);
    fields.Add("enabled", component.mEnabled);
    const Field* field = fields.Find(name);
    if (field)
        mAssignments.push_back({component.mOwner, *field, &value});
    return field != nullptr;
}

bool TreeBuilder::PlanOnAnyComponent(SceneObject& object, std::string_view name, const Json& value) {
    // "Image.color" splits into class "Image" and field "color", while plain "color" fits any
    // class. Only the first dot counts.
    const std::size_t dot = name.find('.');
    const std::string_view fieldName = dot == name.npos ? name : name.substr(dot + 1);
    const auto isMeant = [&](const Class& type) { return dot == name.npos || type.name == name.substr(0, dot); };

    for (const auto& component : object.mComponents)
        if (isMeant(component->GetClass()) && PlanField(*component, fieldName, value))
            return true;
    // An instance is made to learn its fields and dropped if it does not match. Once attached, it
    // is found by the loop above, so two fields of one implied class add a single component.
    for (const Class* type : impliedComponents)
        if (auto implied = type->Create<Component>(); isMeant(*type) && Fields(*implied).Find(fieldName))
            return PlanField(object.Attach(*type, std::move(implied)), fieldName, value);
    return false;
}

void TreeBuilder::Report(const SceneObject& object, std::string_view problem) const {
    Log::Error("Template \"{}\", object \"{}\": {}", mSource.name, object.Path(), problem);
}

// References copied here still point to the originals. `twins` collects the pairs of objects and
// components, so that `Copy` can redirect them when the whole tree exists.
std::unique_ptr<SceneObject> TreeBuilder::CopyObject(SceneObject& original, SceneObject* parent, Twins& twins) {
    std::unique_ptr<SceneObject> copy(new SceneObject);
    copy->mParent = parent;
    CopyFields(original, *copy);
    twins[&original] = copy.get();
    for (const auto& component : original.mComponents) {
        Component& twin = copy->Attach(component->GetClass(), component->GetClass().Create<Component>());
        twin.mEnabled = component->mEnabled;
        CopyFields(*component, twin);
        twins[component.get()] = &twin;
    }
    for (const auto& child : original.mChildren)
        copy->mChildren.push_back(CopyObject(*child, copy.get(), twins));
    return copy;
}

void TreeBuilder::RunRestored(SceneObject& tree) {
    for (Component* component : tree.GetAllInChildren<Component>(Search::InactiveToo))
        Guarded([&] { component->Restored(); });
}

SceneObject& TreeBuilder::EnterWorld(std::unique_ptr<SceneObject> tree, SceneObject* parent) {
    SceneObject& top = *tree;
    // Renamed only now, as references by the top's stored name are resolved before this. Linking
    // comes before `Restored`, so that this step already sees the new ancestors.
    top.SetName(top.mName + "(Clone)");
    top.Link(std::move(tree), parent);
    RunRestored(top);
    top.RefreshActivity();
    return top;
}

} // namespace soma
