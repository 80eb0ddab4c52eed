#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Class.h"
#include "framework/core/Any.h"

namespace soma {

struct CodeParameterAttribute {
    std::string DisplayName;
    Any DisplayValue;
};

/// Describes a class of message codes, for tools that offer them as a list.
struct CodeClassAttribute {
    std::string displayName;
    const Class* Type = nullptr;
    std::vector<CodeParameterAttribute> Parameters;
};

/// Finds scenes, views and states by name among the classes given to `RegisterClasses` with that kind.
class ReflectUtil {
public:
    /// Null for an unknown name and for a class of another kind.
    static const Class* GetCustomClass(ClassKind kind, std::string_view className);
    /// Any scene, view or state.
    static const Class* GetCustomClass(std::string_view className);
    static std::vector<const Class*> GetAllCustomClass();
    /// Any registered class. Throws when there is none.
    static const Class& GetType(std::string_view className);

    /// A new object of the named class; an error is logged and null returned when there is none.
    template <class T>
    static std::unique_ptr<T> Create(ClassKind kind, std::string_view className) {
        const Class* type = GetCustomClass(kind, className);
        auto object = type ? type->Create<T>() : nullptr;
        if (!object)
            ReportMissing(className);
        return object;
    }

    /// For a class whose codes are texts equal to their names. Registering again does nothing.
    static void RegistCodeClass(const Class& type, std::span<const std::string_view> codes);
    static void RegistCodeClass(CodeClassAttribute described);
    static const std::vector<CodeClassAttribute>& GetClasses();

private:
    static void ReportMissing(std::string_view className);
};

} // namespace soma
