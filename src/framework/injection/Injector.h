#pragma once

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "framework/injection/ObjectType.h"

namespace soma {

/// Fills in the members that a class lists in `IInjectable::Inject`.
class Injector {
public:
    explicit Injector(std::function<Any(const ObjectType&)> resolve) : mResolve(std::move(resolve)) {}

    template <class T>
    void Field(std::string_view name, Service<T>& field) const {
        Log::Info("{}", name);
        field = Resolve<T>();
    }

    template <class Target, class... T>
    void Method(std::string_view name, Target* target, void (Target::*method)(Service<T>...)) const {
        Log::Info("{}", name);
        // Braces evaluate from left to right.
        std::apply(std::bind_front(method, target), std::tuple<Service<T>...>{Resolve<T>()...});
    }

    /// A constructor cannot run twice, so its work is in a method.
    template <class Target, class... T>
    void Constructor(Target* target, void (Target::*initialise)(Service<T>...)) const {
        Method("Constructor", target, initialise);
    }

    template <class Target, class T>
    void Property(std::string_view name, Target* target, void (Target::*setter)(Service<T>)) const {
        Log::Info("{}", name);
        Method("Property", target, setter);
    }

private:
    template <class T>
    Service<T> Resolve() const {
        Log::Info("{}", ClassOf<T>().name);
        return Service<T>(mResolve(ObjectType::Of<T>()));
    }

    std::function<Any(const ObjectType&)> mResolve;
};

/// An `Object` with members that a container fills in, each time that it is resolved.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(const Injector& inject) = 0;
};

struct ParameterAttribute {
    const std::string displayName;
};

} // namespace soma
