#pragma once

#include <deque>

#include "engine/core/Json.h"
#include "engine/host/HostLink.h"

namespace soma {

/// Calls and answers as JSON lines; see docs/host-protocol.md. A bad line is logged and skipped.
class HostChannel {
public:
    struct Call {
        std::string name;
        Json::Array arguments;
    };

    /// While this is set, every channel uses it in place of its own link: for runs that are driven.
    static inline IHostLink* StandIn = nullptr;

    explicit HostChannel(PipeLink link = PipeLink()) : mLink(std::move(link)) {}

    /// Real seconds that the host has for an answer.
    double timeout = 3;

    void Send(const Call& call);
    /// Blocks until the answer is there. Each question has a number, which the answer names; an answer that names
    /// none is taken for the question that waits. Calls that come in meanwhile are kept for `Receive`.
    Result<Json> Ask(const Call& call);
    /// The host's next call, if one has come.
    std::optional<Call> Receive();
    bool IsClosed() { return mCalls.empty() && Link().IsClosed(); }
    /// No answer can come any more.
    bool HasGone() { return Link().HasGone(); }

private:
    struct Answer {
        Json result;
        std::optional<std::int64_t> id;
    };

    IHostLink& Link() { return StandIn ? *StandIn : mLink; }
    /// Keeps a call, and gives an answer.
    std::optional<Answer> Take(const std::string& line);

    PipeLink mLink;
    std::deque<Call> mCalls;
    /// The number of the last question.
    std::int64_t mAsked = 0;
};

} // namespace soma
