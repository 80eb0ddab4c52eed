#pragma once

#include <string>

#include "engine/core/Result.h"

namespace soma {

namespace detail {
Result<void*> OpenModule(const std::string& name);
}

/// Opens "../lib/soma-NAME.so" beside the program, for good. Modules keep libraries that are slow to load off the
/// start-up path. Each implements one interface, returns it from `SomaModule` and calls nothing in the engine.
template <class Interface>
Result<Interface*> OpenModule(const std::string& name) {
    const auto opened = detail::OpenModule(name);
    if (!opened)
        return Fail(opened);
    return static_cast<Interface*>(*opened);
}

} // namespace soma

extern "C" [[gnu::visibility("default")]] void* SomaModule();
