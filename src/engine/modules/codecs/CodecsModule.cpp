/*
 * Offers decoding, writing and stretching through one `Module` object, with the exceptions of the
 * FFmpeg classes caught and returned as results at this border.
 */
#include "engine/io/Module.h"
#include "engine/modules/codecs/MediaDecoder.h"
#include "engine/modules/codecs/MediaEncoder.h"
#include "engine/modules/codecs/TempoFilter.h"

namespace soma::codecs {
namespace {

class CodecsModule : public Module {
public:
    CodecsModule() { av_log_set_level(AV_LOG_QUIET); }

    Result<std::unique_ptr<Decoder>> Open(Input input) override {
        return Caught([&] { return std::make_unique<MediaDecoder>(std::move(input)); });
    }

    Result<> Write(const Output& output) override {
        return Caught([&] { MediaEncoder(output).Write(); });
    }

    Result<std::unique_ptr<Stretcher>> Stretch(float tempo) override {
        return Caught([&]() -> std::unique_ptr<Stretcher> { return std::make_unique<TempoFilter>(tempo); });
    }
};

} // namespace
} // namespace soma::codecs

void* SomaModule() {
    static soma::codecs::CodecsModule module;
    // Cast to the base first: the caller sees only a `void*`, which must hold the address of the
    // `Module` part.
    return static_cast<soma::codecs::Module*>(&module);
}
