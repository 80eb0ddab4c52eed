#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace soma {

/// What a class is asked for by name as. A name of one kind is never handed out as another.
enum class ClassKind { Plain, Component, Asset, Scene, View, State };

/// A class at run time. Its fields are those that `Object::Describe` lists.
struct Class {
    /// "Delay"
    std::string name;
    /// "SOMA.Flow.Delay" for `soma::flow::Delay`.
    std::string fullName;
    ClassKind kind = ClassKind::Plain;
    /// Null for a class that is no `Object` or has no public constructor without parameters.
    std::unique_ptr<Object> (*create)() = nullptr;
    /// For a component class, the `Component::Step`s that it or a base overrides: only those are run.
    std::uint8_t steps = 0;

    /// A new object, or null if it would not be a `T`.
    template <class T>
    std::unique_ptr<T> Create() const {
        std::unique_ptr<Object> object = create ? create() : nullptr;
        T* typed = dynamic_cast<T*>(object.get());
        if (!typed)
            return nullptr;
        std::ignore = object.release(); // now owned by the typed pointer
        return std::unique_ptr<T>(typed);
    }

    /// Among the registered classes, by short or full name. Of two with one short name the first registered holds it.
    static const Class* Find(std::string_view name);
    /// In the order of registration.
    static const std::vector<const Class*>& All();
};

/// Short and full name of any type; `TypeName(typeid(*object))` names an object's own class.
std::string TypeName(const std::type_info& type);
std::string FullTypeName(const std::type_info& type);

class Component;

namespace detail {

void Register(const Class& registered);

/// Defined with `Component`, which alone may look at its steps.
template <class T>
constexpr std::uint8_t OverriddenSteps();

template <class T>
Class& MutableClassOf() {
    // Never destroyed: the registry points to it until the process ends.
    static Class* const described = [] {
        auto* made = new Class{TypeName(typeid(T)), FullTypeName(typeid(T))};
        if constexpr (std::is_base_of_v<Component, T>) {
            made->kind = ClassKind::Component;
            made->steps = OverriddenSteps<T>();
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            made->kind = ClassKind::Asset;
        }
        if constexpr (std::derived_from<T, Object> && std::default_initializable<T>)
            made->create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        return made;
    }();
    return *described;
}

} // namespace detail

/// Works for any class, registered or not.
template <class T>
const Class& ClassOf() {
    return detail::MutableClassOf<T>();
}

/// Lets templates, bundles and lookups find these classes by name. Registering again does nothing.
template <class... T>
void RegisterClasses() {
    (detail::Register(ClassOf<T>()), ...);
}

template <class... T>
void RegisterClasses(ClassKind kind) {
    ((detail::MutableClassOf<T>().kind = kind), ...);
    RegisterClasses<T...>();
}

} // namespace soma
