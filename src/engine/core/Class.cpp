/*
 * Builds readable names from C++ type information and keeps the registry that finds classes by
 * them. A registered class is listed once and found by its full name, and by its short name if
 * that was still free.
 */
#include "engine/core/Class.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include <cxxabi.h>

#include "engine/core/Strings.h"

namespace soma {
namespace {

// Both hold bare pointers, so a registered class must live as long as the registry is used.
std::vector<const Class*> classes;
std::map<std::string, const Class*, std::less<>> classesByName;

/// The scopes and then the name. Template arguments stay with the name.
std::vector<std::string> QualifiedName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free. On failure it gives null, and the raw name
    // is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string text = strings::Replace(demangled ? demangled.get() : type.name(), "(anonymous namespace)::", "");
    // Scopes inside template arguments must not split the name, so only the part before the first
    // '<' is split.
    const std::size_t arguments = std::min(text.find('<'), text.size());
    auto names = strings::Split(strings::Replace(text.substr(0, arguments), "::", "."), '.');
    names.back() += text.substr(arguments);
    return names;
}

} // namespace

const Class* Class::Find(std::string_view name) {
    const auto found = classesByName.find(name);
    return found == classesByName.end() ? nullptr : found->second;
}

const std::vector<const Class*>& Class::All() {
    return classes;
}

std::string TypeName(const std::type_info& type) {
    return QualifiedName(type).back();
}

std::string FullTypeName(const std::type_info& type) {
    const auto names = QualifiedName(type);
    std::string full;
    // soma::detail::Handler becomes "SOMA.Detail.Handler".
    for (const std::string& scope : std::span(names).first(names.size() - 1))
        full += (scope == "soma" ? "SOMA" : strings::Upper(scope.substr(0, 1)) + scope.substr(1)) + '.';
    return full + names.back();
}

void detail::Register(const Class& registered) {
    // A full name that is already known ends it here, so the list gets no duplicates.
    if (!classesByName.emplace(registered.fullName, &registered).second)
        return;
    classesByName.emplace(registered.name, &registered);
    classes.push_back(&registered);
}

} // namespace soma
