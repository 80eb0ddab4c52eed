/*
 * Passes each call on to the codecs module, opened on demand, and returns a failure to load it as
 * the failure of the call.
 */
#include "engine/media/Codecs.h"

#include "engine/io/Module.h"

namespace soma::codecs {

namespace {

Result<Module*> Loaded(bool camera) {
    // A camera needs the devices module too; it is opened first, and its failure ends the call
    // before the codecs module is tried.
    if (camera)
        if (const auto devices = OpenModule<void>("devices"); !devices)
            return Fail(devices);
    return OpenModule<Module>("codecs");
}

} // namespace

Result<std::unique_ptr<Decoder>> Open(Input input) {
    const auto module = Loaded(input.kind == Input::Kind::Camera);
    return module ? (*module)->Open(std::move(input)) : Fail(module);
}

Result<> LoadAhead(bool camera) {
    const auto module = Loaded(camera);
    return module ? Result<>() : Fail(module);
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
