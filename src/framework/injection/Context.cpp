#include "framework/injection/Context.h"

#include <stdexcept>

#include "framework/core/PerApplication.h"
#include "framework/injection/ServiceContainer.h"

namespace soma {
namespace {

PerApplication<ApplicationContext> applicationContext;
PerApplication<std::map<std::string, std::shared_ptr<Context>>> contexts;

} // namespace

Context::Context(std::shared_ptr<IServiceContainer> container, std::shared_ptr<Context> parent)
    : mContainer(container ? std::move(container) : std::make_shared<ServiceContainer>()), mParent(std::move(parent)) {}

ApplicationContext& Context::GetApplicationContext() {
    return *applicationContext;
}

Context* Context::FindContext(const std::string& key) {
    return contexts->contains(key) ? contexts->at(key).get() : nullptr;
}

void Context::AddContext(const std::string& key, std::shared_ptr<Context> context) {
    if (!contexts->emplace(key, std::move(context)).second)
        throw std::invalid_argument("已存在context：" + key);
}

void Context::RemoveContext(const std::string& key) {
    if (!contexts->extract(key))
        throw std::invalid_argument("不存在context：" + key);
}

void Context::InjectCacheObject() const {
    for (const auto& [name, value] : auto(mAttributes))
        Inject(value);
}

bool Context::Contains(std::string_view name, bool cascade) const {
    return mAttributes.contains(name) || (cascade && mParent && mParent->Contains(name));
}

Any Context::Get(std::string_view name, bool cascade) const {
    if (const auto stored = mAttributes.find(name); stored != mAttributes.end())
        return stored->second;
    return cascade && mParent ? mParent->Get(name) : Any();
}

void Context::Dispose() {
    mContainer->Dispose();
    mAttributes.clear();
}

} // namespace soma
