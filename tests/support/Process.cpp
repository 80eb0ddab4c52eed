/*
 * Runs child processes with their output in files, so a child that prints much never blocks on a
 * full pipe and the test can read at any time. Input is a file written beforehand or a pipe that
 * the test feeds. `Wait` collects the child once and clears `mId`, which the other methods read as
 * "no process".
 */
#include "support/Process.h"

#include <csignal>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Folders.h"

namespace soma::test {

Process::Process(const std::vector<std::string>& command, std::string_view input) {
    mFiles.Write("in", input);
    Start(command, -1);
}

Process::Process(const std::vector<std::string>& command, Piped) {
    int ends[2];
    // Close-on-exec keeps the child from inheriting the writing end; with a copy of its own it
    // would never see its input end.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    // A child that has ended must fail the test, not end it.
    std::signal(SIGPIPE, SIG_IGN);
    mInput = ends[1];
    Start(command, ends[0]);
    // Only the child may hold the reading end, so that writing fails once it has ended.
    close(ends[0]);
}

void Process::Say(std::string_view text) {
    // One `write` may take only part of the text.
    while (!text.empty()) {
        const ssize_t written = write(mInput, text.data(), text.size());
        if (written < 0)
            throw std::runtime_error("cannot write to the process");
        text.remove_prefix(written);
    }
}

void Process::CloseInput() {
    close(std::exchange(mInput, -1));
}

void Process::Start(const std::vector<std::string>& command, int input) {
    const std::string streams[] = {mFiles / "in", mFiles.Write("out", ""), mFiles.Write("err", "")};
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    mId = fork();
    if (mId < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (mId == 0) {
        // The kernel kills the child if the thread that started it ends first.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // `dup2` clears close-on-exec on the copy, so streams 0 to 2 survive `execvp` and the
        // descriptors opened here do not.
        for (int stream = 0; stream < 3; ++stream)
            dup2(stream == 0 && input >= 0 ? input : open(streams[stream].c_str(), O_RDWR | O_CLOEXEC), stream);
        execvp(arguments.front(), arguments.data());
        // 127 is what a shell gives for a command not found. `_exit` skips the exit handlers and
        // buffers copied from the test.
        _exit(127);
    }
}

Process::~Process() {
    if (mInput >= 0)
        CloseInput();
    if (mId != 0)
        Terminate();
}

LockHolder::LockHolder(const std::string& path) : mProcess({"flock", path, "cat"}, Process::Piped()) {
    const int mine = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Getting the lock here means that the child does not have it yet, so it is given back and
    // tried again after a millisecond. `cat` then keeps the child alive until its input closes.
    while (flock(mine, LOCK_EX | LOCK_NB) == 0 && !mProcess.HasEnded()) {
        flock(mine, LOCK_UN);
        usleep(1000);
    }
    close(mine);
}

int EndedProcessId() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Until it is waited for, an ended child keeps its id.
    waitpid(child, nullptr, 0);
    return child;
}

bool Process::HasEnded() const {
    siginfo_t ended{};
    // `WNOWAIT` leaves the child for `Wait` to collect. `si_pid` stays 0 while it runs.
    return mId == 0 || waitid(P_PID, mId, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0;
}

ProcessResult Process::Wait() {
    int status = 0;
    rusage usage{};
    if (mId == 0 || wait4(std::exchange(mId, 0), &status, 0, &usage) < 0)
        throw std::runtime_error("there is no process to wait for");
    const auto seconds = [](timeval time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    // SIGTERM, 15, gives 143. Linux counts `ru_maxrss` in KiB.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), Out(), Err(),
            seconds(usage.ru_utime) + seconds(usage.ru_stime), double(usage.ru_maxrss) / 1024};
}

ProcessResult Process::Terminate() {
    // `kill` with id 0 would signal the test's whole process group.
    if (mId != 0)
        kill(mId, SIGTERM);
    return Wait();
}

std::string ProgramPath(std::string_view name) {
    return paths::Join(Folders::Executable(), name);
}

ProcessResult RunProgram(std::string_view name, std::vector<std::string> arguments, std::string_view input) {
    arguments.insert(arguments.begin(), ProgramPath(name));
    return Process(arguments, input).Wait();
}

} // namespace soma::test
