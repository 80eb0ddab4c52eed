#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace soma {

/// Carries lines to and from the application that the player runs in.
class IHostLink {
public:
    virtual ~IHostLink() = default;

    /// Lines have no line end.
    virtual void Write(std::string_view line) = 0;
    /// Waits for a whole line, for at most that many real seconds.
    virtual std::optional<std::string> Read(double seconds) = 0;
    /// No more lines will come.
    virtual bool IsClosed() const = 0;
    /// No line that is written reaches the host any more, or none will come from it: no answer can come.
    virtual bool HasGone() const { return IsClosed(); }
};

/// Over two file descriptors, which it does not own: by default the standard input and output. A line longer than
/// `longestLine` bytes is skipped with a warning, so that a host cannot fill the player's memory.
class PipeLink : public IHostLink {
public:
    static constexpr std::size_t LongestLine = 16 << 20;

    explicit PipeLink(int input = 0, int output = 1, std::size_t longestLine = LongestLine)
        : mInput(input), mOutput(output), mLongestLine(longestLine) {}

    void Write(std::string_view line) override;
    std::optional<std::string> Read(double seconds) override;
    bool IsClosed() const override { return mHasEnded && mUnread.empty(); }
    /// Also once a write has failed.
    bool HasGone() const override { return mHasFailedWrite || IsClosed(); }

private:
    /// Bytes taken from the input at once.
    static constexpr std::size_t ReadSize = 1 << 16;

    /// False if nothing came in time.
    bool Fill(double seconds);
    /// Once the line that has no end yet is too long, drops what has come of it and what comes up to its end.
    void SkipLongLine();

    int mInput, mOutput;
    std::size_t mLongestLine;
    std::string mUnread;
    /// How much of `mUnread` is known to hold no line end.
    std::size_t mScanned = 0;
    bool mHasEnded = false;
    bool mHasFailedWrite = false;
    /// The rest of a line that was too long is still to come.
    bool mIsSkipping = false;
};

} // namespace soma
