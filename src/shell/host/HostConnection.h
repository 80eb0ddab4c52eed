#pragma once

#include "engine/host/HostChannel.h"
#include "engine/scene/Component.h"
#include "shell/host/IHost.h"

namespace soma {

/// The host at the other end of the standard input and output; see docs/host-protocol.md. Its calls go to the
/// `ReceiveMsg` on the same object.
class HostConnection : public Component, public IHost {
public:
    Result<HostAnswer> Call(const HostCall& call) override;

private:
    void Created() override;
    void Update() override;

    void DeliverCalls();
    Result<> Deliver(const HostChannel::Call& call);

    HostChannel mChannel;
    /// The player has told the host that it is closing, and has had no call since.
    bool mHasQuit = false;
};

} // namespace soma
