/*
 * Loads a shared library by name, calls its entry point and returns the untyped pointer, which the
 * template in the header casts to the interface.
 */
#include "engine/io/Module.h"

#include <dlfcn.h>

#include "engine/io/Folders.h"

namespace soma {

Result<void*> detail::OpenModule(const std::string& name) {
    const std::string path = fmt::format("{}/../lib/soma-{}.so", Folders::Executable(), name);
    void* library = dlopen(path.c_str(), RTLD_NOW);
    void* entry = library ? dlsym(library, "SomaModule") : nullptr;
    // One check covers both steps, since `dlerror` describes whichever of them failed last.
    if (!entry)
        return Fail("the {} module cannot be loaded: {}", name, dlerror());
    return reinterpret_cast<decltype(&SomaModule)>(entry)();
}

} // namespace soma
