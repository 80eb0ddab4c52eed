#include "engine/media/Codecs.h"

#include "engine/io/Module.h"

namespace soma::codecs {

Result<std::unique_ptr<Decoder>> Open(Input input) {
    if (input.kind == Input::Kind::Camera)
        if (const auto devices = OpenModule<void>("devices"); !devices)
            return Fail(devices);
    const auto module = OpenModule<Module>("codecs");
    return module ? (*module)->Open(std::move(input)) : Fail(module);
}

Result<> Write(const Output& output) {
    const auto module = OpenModule<Module>("codecs");
    return module ? (*module)->Write(output) : Fail(module);
}

Result<std::unique_ptr<Stretcher>> Stretch(float tempo) {
    const auto module = OpenModule<Module>("codecs");
    return module ? (*module)->Stretch(tempo) : Fail(module);
}

} // namespace soma::codecs
