// Teaches the codecs module to read cameras. It stands apart because its library is the slowest of all to load.

#include <mutex>

extern "C" {
#include <libavdevice/avdevice.h>
}

#include "engine/io/Module.h"

void* SomaModule() {
    static std::once_flag registered;
    std::call_once(registered, avdevice_register_all);
    return &registered;
}
