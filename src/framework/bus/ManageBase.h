#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "framework/bus/MessageData.h"
#include "framework/singletons/MonoSingleton.h"

namespace soma {

/// A receiver on the message bus. Whatever implements it is an `Object`.
class IModuleBase {
public:
    virtual ~IModuleBase() = default;
    virtual void Excute(std::string_view eventCode, const Any& message) = 0;
};

/// Keeps the modules that are bound to each code of one area.
class ManageBase : public Component, public IModuleBase {
public:
    /// Calls each module of the code once, in binding order. One that is bound meanwhile is reached, and one that is
    /// unbound meanwhile is not.
    void Excute(std::string_view eventCode, const Any& message) override;

    virtual void RegistEvent(std::string_view eventCode, IModuleBase& module);
    void RegistEvent(std::span<const std::string> eventCodes, IModuleBase& module);
    virtual void RemoveEvent(std::string_view eventCode, IModuleBase& module);
    void RemoveEvent(std::span<const std::string> eventCodes, IModuleBase& module);
    virtual void Clear();

private:
    using Modules = std::vector<Handle<IModuleBase>>;

    IModuleBase* NextModule(std::string_view eventCode, const std::vector<IModuleBase*>& called) const;
    void ReportUnbound(std::string_view eventCode) const;

    std::map<std::string, Modules, std::less<>> mModules;
};

/// The manager of one area: `class SceneModuleManager : public AreaManager<SceneModuleManager>`. Its `OnCreate`
/// initialises its modules, and its folder announces it with `ManagerCenter::RegistArea`.
template <class T>
class AreaManager : public MonoSingleton<T, ManageBase> {
public:
    void OnSingletonInit() { this->OnCreate(); }

protected:
    void Disabled() override { this->Dispose(); }
};

} // namespace soma
