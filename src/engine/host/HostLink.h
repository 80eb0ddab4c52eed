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
};

/// Over two file descriptors, which it does not own: by default the standard input and output.
class PipeLink : public IHostLink {
public:
    explicit PipeLink(int input = 0, int output = 1) : mInput(input), mOutput(output) {}

    void Write(std::string_view line) override;
    std::optional<std::string> Read(double seconds) override;
    bool IsClosed() const override { return mHasEnded && mUnread.empty(); }

private:
    /// False if nothing came in time.
    bool Fill(double seconds);

    int mInput, mOutput;
    std::string mUnread;
    bool mHasEnded = false;
};

} // namespace soma
