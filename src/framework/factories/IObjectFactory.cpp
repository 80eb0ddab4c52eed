#include "framework/factories/IObjectFactory.h"

#include <stdexcept>

namespace soma {

std::string IObjectFactory::ClassNameOf(const Any& object) {
    if (const Object* target = object.Get<Object>())
        return FullTypeName(typeid(*target));
    throw std::invalid_argument("a factory takes only objects");
}

void IObjectFactory::DisposeIfDisposable(const Any& object) {
    if (auto* disposable = object.Get<IDisposable>())
        disposable->Dispose();
}

} // namespace soma
