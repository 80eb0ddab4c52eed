/*
 * Looks classes up by name, narrowing the result by kind, and keeps a list of described code
 * classes. The lookups go to the `Class` registry, while the list is filled by `RegistCodeClass`
 * and read through `GetClasses`.
 */
#include "framework/services/ReflectUtil.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace soma {
namespace {

std::vector<CodeClassAttribute> codeClasses;

bool IsCustom(const Class* type) {
    return type && (type->kind == ClassKind::Scene || type->kind == ClassKind::View || type->kind == ClassKind::State);
}

} // namespace

// The kind must match exactly: the name of a view gives null when a scene is asked for.
const Class* ReflectUtil::GetCustomClass(ClassKind kind, std::string_view className) {
    const Class* type = Class::Find(className);
    return type && type->kind == kind ? type : nullptr;
}

const Class* ReflectUtil::GetCustomClass(std::string_view className) {
    const Class* type = Class::Find(className);
    return IsCustom(type) ? type : nullptr;
}

std::vector<const Class*> ReflectUtil::GetAllCustomClass() {
    // `auto` makes this a copy, so the erasing below leaves the registry's own list alone.
    auto classes = Class::All();
    std::erase_if(classes, std::not_fn(IsCustom));
    return classes;
}

const Class& ReflectUtil::GetType(std::string_view className) {
    if (const Class* type = Class::Find(className))
        return *type;
    throw std::invalid_argument(fmt::format("找不到该类:'{}'", className));
}

void ReflectUtil::RegistCodeClass(const Class& type, std::span<const std::string_view> codes) {
    // Each code serves as both the display name and the value of its parameter.
    CodeClassAttribute described{type.name, &type, {}};
    for (const std::string_view code : codes)
        described.Parameters.push_back({std::string(code), code});
    RegistCodeClass(std::move(described));
}

void ReflectUtil::RegistCodeClass(CodeClassAttribute described) {
    // Only `Type` decides what is a repeat. A second description of the same class is dropped even
    // if its display name or parameters differ.
    if (std::ranges::find(codeClasses, described.Type, &CodeClassAttribute::Type) == codeClasses.end())
        codeClasses.push_back(std::move(described));
}

// A later registration may move the elements, so callers should not hold on to references into the
// list.
const std::vector<CodeClassAttribute>& ReflectUtil::GetClasses() {
    return codeClasses;
}

void ReflectUtil::ReportMissing(std::string_view className) {
    Log::Error("类型获取为空！请检查是否添加属性：{}", className);
}

} // namespace soma
