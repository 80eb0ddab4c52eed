#include "framework/injection/ObjectType.h"

#include <algorithm>
#include <stdexcept>

namespace soma {

Any ObjectType::Construct(std::span<const Any> arguments) const {
    if (arguments.empty() && mClass->create)
        return std::shared_ptr<Object>(mClass->create());
    if (mConstruct && std::ranges::equal(Parameters(), arguments, &ObjectType::IsInstance))
        return mConstruct(arguments);
    throw std::invalid_argument(fmt::format("{} has no constructor for these arguments", FullName()));
}

} // namespace soma
