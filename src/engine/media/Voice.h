#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>

#include "engine/media/Sound.h"

namespace soma {

/// A queue of sound that the speaker mixes with all others, for as long as it lives. The speaker takes the samples on
/// a thread of its own; where there is none, `Advance` takes them by the frame clock.
class Voice {
public:
    struct Settings {
        bool isPaused = false;
        /// Of the last piece.
        bool loop = false;
        float volume = 1;
        /// Also changes the pitch.
        float rate = 1;
    };

    Voice();
    Voice(const Voice&) = delete;
    ~Voice();

    /// Opens the output on the first call. There is none under a stepped clock, which no device could follow.
    static bool HasSpeaker();

    void Set(const Settings& settings);
    /// `seconds` is how much of the recording it stands for, where that was stretched.
    void Queue(std::shared_ptr<const Sound> piece, std::optional<double> seconds = {});
    void Clear();
    /// Once a frame.
    void Advance(double seconds);

    bool IsEmpty() const;
    /// Seconds of the recording since `Clear`. A loop goes back to the start of its piece.
    double Time() const;

private:
    class Speaker;

    void MixInto(std::span<float> samples);
    /// Moves on to the piece that the cursor lies in. False when there is none.
    bool FindPiece();

    struct Piece {
        std::shared_ptr<const Sound> sound;
        /// Samples of the recording in one of the piece.
        double scale = 1;
    };

    Settings mSettings;
    std::deque<Piece> mPieces;
    /// In samples: within the first piece, and of the recording before it.
    double mCursor = 0, mPassed = 0;
};

} // namespace soma
