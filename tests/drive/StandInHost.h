#pragma once

#include <deque>
#include <vector>

#include "engine/host/HostLink.h"

namespace soma::drive {

/// The host of a driven run, for as long as it lives. Unless it was given an answer beforehand, it names the book in
/// "--library" or else the sample book, and says that it has opened every hotspot.
class StandInHost : public IHostLink {
public:
    StandInHost();
    StandInHost(const StandInHost&) = delete;
    ~StandInHost() override;

    /// An answer is kept for the player's next question; any other line goes to the player at once.
    void Say(std::string line);
    /// The lines of `heard` that were not given before, each with its line end.
    std::string TakeNews();

    /// All that the player has said.
    std::vector<std::string> heard;

    void Write(std::string_view line) override { heard.emplace_back(line); }
    /// The player waits only after it has asked something.
    std::optional<std::string> Read(double seconds) override;
    bool IsClosed() const override { return false; }

private:
    std::deque<std::string> mLines, mAnswers;
    std::size_t mTaken = 0;
};

} // namespace soma::drive
