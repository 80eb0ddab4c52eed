#include "framework/injection/IServiceContainer.h"

#include <stdexcept>

namespace soma {

BinderInfo BinderInfo::FromInstance(Any instance) const {
    container.AddToSingleton(TargetType, std::move(instance));
    return *this;
}

void BinderInfo::ToSingleton() const {
    container.AddToSingleton(TargetType, container.Resolve(TargetType, false));
}

void BinderInfo::ToTansient() const {
    container.AddToTansient(TargetType);
}

void BinderInfo::NoLazy() const {
    throw std::logic_error("NoLazy is not implemented");
}

} // namespace soma
