/*
 * Logs failed property lookups under the object's dynamic class; a failed bind logs both messages,
 * a failed GetPropertyValue only the first.
 */
#include "framework/binding/ViewModelBase.h"

#include "engine/core/Log.h"

namespace soma {

void ViewModelBase::ReportFailedLookup(std::string_view name) const {
    Log::Error("获取属性失败 '{}.{}' ", FullTypeName(typeid(*this)), name);
}

void ViewModelBase::ReportFailedBinding(std::string_view name) const {
    Log::Error("没有找到属性： '{}.{}'", FullTypeName(typeid(*this)), name);
}

} // namespace soma
