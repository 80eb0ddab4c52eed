#include "engine/io/ChildProcess.h"

#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Files.h"

namespace soma {
namespace {

using Command = ChildProcess::Command;

/// The child gets none of our streams but stderr: the host speaks on stdin and stdout.
Result<pid_t> Spawn(const Command& command, std::optional<int> output) {
    if (command.empty())
        return Fail("no program was named");
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_adddup2(&streams, output.value_or(STDIN_FILENO), STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&streams, STDERR_FILENO + 1);
    // In a session of its own, a browser survives the Ctrl+C that ends the player.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, output ? 0 : POSIX_SPAWN_SETSID);

    pid_t id = 0;
    const int error = posix_spawnp(&id, arguments.front(), &streams, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0)
        return Fail("cannot start {}: {}", command.front(), std::generic_category().message(error));
    return id;
}

/// A child whose output gathers in memory, where it can never block the child as a full pipe would.
class WatchedChild {
public:
    explicit WatchedChild(const Command& command) : mId(Spawn(command, mOutput)) {}
    WatchedChild(const WatchedChild&) = delete;
    ~WatchedChild() {
        if (!HasEnded()) {
            kill(*mId, SIGKILL);
            waitpid(*mId, nullptr, 0);
        }
        close(mOutput);
    }

    bool HasEnded() {
        mHasEnded = mHasEnded || !mId || waitpid(*mId, &mStatus, WNOHANG) != 0;
        return mHasEnded;
    }

    Result<ChildProcess::Outcome> GetOutcome() const {
        const auto output = mId ? Files::ReadText(fmt::format("/proc/self/fd/{}", mOutput)) : Fail(mId);
        if (!output)
            return Fail(output);
        return ChildProcess::Outcome{WIFEXITED(mStatus) ? WEXITSTATUS(mStatus) : 128 + WTERMSIG(mStatus), *output};
    }

private:
    int mOutput = memfd_create("output", MFD_CLOEXEC);
    Result<pid_t> mId;
    int mStatus = 0;
    bool mHasEnded = false;
};

/// Those that have ended are collected at the next start.
std::vector<pid_t> unwatched;

} // namespace

Result<> ChildProcess::Start(const Command& command) {
    if (StandIn) {
        const auto answer = StandIn(command);
        return answer ? Result<>() : Fail(answer);
    }
    std::erase_if(unwatched, [](pid_t id) { return waitpid(id, nullptr, WNOHANG) != 0; });
    const auto id = Spawn(command, std::nullopt);
    if (!id)
        return Fail(id);
    unwatched.push_back(*id);
    return {};
}

Task<Result<ChildProcess::Outcome>> ChildProcess::Run(Command command) {
    if (StandIn) {
        co_await NextFrame();
        co_return StandIn(command);
    }
    WatchedChild child(command);
    co_await Until{[&] { return child.HasEnded(); }};
    co_return child.GetOutcome();
}

Result<> Desktop::OpenLink(const std::string& address) {
    if (!paths::IsRemote(address))
        return Fail("\"{}\" is not an http or https link", address);
    return ChildProcess::Start({"xdg-open", address});
}

Result<> Desktop::OpenFolder(const std::string& path) {
    if (!Files::IsFolder(path))
        return Fail("there is no folder {}", path);
    // An absolute path cannot be taken for an option or an address.
    return ChildProcess::Start({"xdg-open", Files::Absolute(path)});
}

} // namespace soma
