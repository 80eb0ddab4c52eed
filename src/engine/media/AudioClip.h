#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Result.h"
#include "engine/core/Routine.h"
#include "engine/media/Sound.h"

namespace soma {

/// A WAV, MP3 or Ogg file in memory. Such a file in a bundle or in the built-in folder loads as one.
class AudioClip : public Asset {
public:
    AudioClip() = default;
    /// Decoded on first use; a bundle that opens off the main thread decodes its clips there.
    explicit AudioClip(Bytes file) : mFile(std::move(file)) {}
    explicit AudioClip(Sound sound) : mSound(std::make_shared<Sound>(std::move(sound))) {}

    /// By its extension.
    static bool IsSoundFile(std::string_view path);
    /// From any address that `WebLoader` takes, decoded on a worker.
    static Task<Result<std::shared_ptr<AudioClip>>> Fetch(std::string address);
    /// Blocks; from any thread.
    static Result<Sound> Decode(Bytes file);

    /// A file that cannot be decoded is logged, once, and is a clip of no length.
    const std::shared_ptr<const Sound>& Samples() const;
    /// In seconds.
    float Length() const { return static_cast<float>(Samples()->Seconds()); }

private:
    mutable Bytes mFile;
    mutable std::shared_ptr<const Sound> mSound;
};

} // namespace soma
