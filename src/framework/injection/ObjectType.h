#pragma once

#include <span>
#include <tuple>
#include <vector>

#include "framework/injection/Service.h"

namespace soma {

/// A class as containers and factories know it. What they build is an `Object`. One whose constructor takes
/// parameters lists them:
///
///     using Parameters = std::tuple<Service<IClock>, std::string>;
class ObjectType {
public:
    /// Knows only the constructor without parameters.
    explicit ObjectType(const Class& type) : mClass(&type) {}

    template <class T>
    static ObjectType Of() {
        ObjectType type(ClassOf<T>());
        type.mIsAbstract = std::is_abstract_v<T>;
        type.mIsInstance = [](const Any& object) { return object.Get<T>() != nullptr; };
        if constexpr (requires { typename T::Parameters; })
            type.DescribeConstructor<T>(std::type_identity<typename T::Parameters>());
        return type;
    }

    const Class& GetClass() const { return *mClass; }
    const std::string& FullName() const { return mClass->fullName; }
    bool IsAbstract() const { return mIsAbstract; }
    bool IsInstance(const Any& object) const { return mIsInstance && mIsInstance(object); }

    /// The classes of the constructor's parameters.
    std::vector<ObjectType> Parameters() const { return mParameters ? mParameters() : std::vector<ObjectType>(); }
    /// Throws when no constructor takes these arguments.
    Any Construct(std::span<const Any> arguments = {}) const;

private:
    template <class P>
    static ObjectType OfParameter() {
        if constexpr (requires { typename P::Type; })
            return Of<typename P::Type>();
        else
            return Of<P>();
    }

    template <class P>
    static P Argument(const Any& argument) {
        if constexpr (requires { typename P::Type; })
            return P(argument);
        else
            return *argument.Get<P>();
    }

    template <class T, class... P>
    void DescribeConstructor(std::type_identity<std::tuple<P...>>) {
        mParameters = [] { return std::vector<ObjectType>{OfParameter<P>()...}; };
        mConstruct = [](std::span<const Any> arguments) -> Any {
            auto next = arguments.begin();
            // Braces evaluate from left to right.
            return std::shared_ptr<T>(new T{Argument<P>(*next++)...});
        };
    }

    const Class* mClass;
    bool mIsAbstract = false;
    bool (*mIsInstance)(const Any&) = nullptr;
    std::vector<ObjectType> (*mParameters)() = nullptr;
    Any (*mConstruct)(std::span<const Any>) = nullptr;
};

} // namespace soma
