/*
 * Delivers each message of an area to the modules bound to its code. Binding and unbinding edit a
 * map from code to an ordered list of handles, and delivery looks that list up afresh before every
 * call. Modules may therefore change the bindings while a message is being delivered.
 */
#include "framework/bus/ManageBase.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace soma {

void ManageBase::Excute(std::string_view eventCode, const Any& message) {
    // A module may destroy what the caller's arguments point into.
    const std::string code(eventCode);
    const Any payload = message; // NOLINT(performance-unnecessary-copy-initialization)
    // Kept sorted by address for the binary search in NextModule. The pointers are compared there,
    // not followed.
    std::vector<IModuleBase*> called;
    // With A and B bound, if A unbinds B while it runs, the next lookup finds nobody and the loop
    // ends.
    while (IModuleBase* module = NextModule(code, called)) {
        called.insert(std::ranges::upper_bound(called, module), module);
        module->Excute(code, payload);
    }
    if (called.empty())
        ReportUnbound(code);
}

IModuleBase* ManageBase::NextModule(std::string_view eventCode, const std::vector<IModuleBase*>& called) const {
    if (const auto bound = mModules.find(eventCode); bound != mModules.end())
        for (IModuleBase* module : bound->second)
            if (module && !std::ranges::binary_search(called, module))
                return module;
    return nullptr;
}

void ManageBase::RegistEvent(std::string_view eventCode, IModuleBase& module) {
    Modules& modules = mModules[std::string(eventCode)];
    // Drops handles that have become null, so the list does not grow with dead modules.
    std::erase(modules, nullptr);
    // Binding a module twice keeps its first place and still gives one call per message.
    if (std::ranges::find(modules, &module, &Handle<IModuleBase>::Get) == modules.end())
        modules.emplace_back(module);
}

void ManageBase::RegistEvent(std::span<const std::string> eventCodes, IModuleBase& module) {
    for (const std::string& code : eventCodes)
        RegistEvent(code, module);
}

void ManageBase::RemoveEvent(std::string_view eventCode, IModuleBase& module) {
    const auto bound = mModules.find(eventCode);
    if (bound == mModules.end())
        return ReportUnbound(eventCode);
    std::erase(bound->second, &module);
    // An emptied code leaves the map, so removing from it again is reported as unbound.
    if (bound->second.empty())
        mModules.erase(bound);
}

void ManageBase::RemoveEvent(std::span<const std::string> eventCodes, IModuleBase& module) {
    for (const std::string& code : eventCodes)
        RemoveEvent(code, module);
}

void ManageBase::Clear() {
    mModules.clear();
}

void ManageBase::ReportUnbound(std::string_view eventCode) const {
    if (!World::IsShuttingDown())
        Log::Warning("没有事件代码:{},{}", Owner().Name(), eventCode);
}

} // namespace soma
