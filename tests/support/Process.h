#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/TempFolder.h"

namespace soma::test {

struct ProcessResult {
    /// 128 and the signal's number for a process that a signal ended.
    int exitCode = 0;
    std::string out, err;
    /// Of all its threads, and the most memory it held at once.
    double processorSeconds = 0, peakMiB = 0;
};

/// A child process with the test's environment, found on PATH unless its name has a "/". It never outlives the test.
class Process {
public:
    /// Its standard input is `input`, and then ends.
    explicit Process(const std::vector<std::string>& command, std::string_view input = {});
    /// Its standard input is a pipe that stays open until `CloseInput`.
    struct Piped {};
    Process(const std::vector<std::string>& command, Piped);
    Process(const Process&) = delete;
    ~Process();

    void Say(std::string_view text);
    void CloseInput();

    /// What it has printed so far.
    std::string Out() const { return mFiles.Read("out"); }
    std::string Err() const { return mFiles.Read("err"); }
    bool HasEnded() const;
    ProcessResult Wait();
    /// Sends SIGTERM and waits.
    ProcessResult Terminate();

private:
    /// `input` is -1 for the file "in".
    void Start(const std::vector<std::string>& command, int input);

    TempFolder mFiles;
    int mId = 0;
    int mInput = -1;
};

/// Another program that holds the lock on a file or folder, as any account that can read it may, from when it is
/// made until it is destroyed.
class LockHolder {
public:
    explicit LockHolder(const std::string& path);

private:
    Process mProcess;
};

/// The id of a process that has ended, which no process has until the system gives it out again.
int EndedProcessId();

/// The path of a program of this build: "soma", "soma-pack".
std::string ProgramPath(std::string_view name);
/// Runs a program of this build to its end.
ProcessResult RunProgram(std::string_view name, std::vector<std::string> arguments, std::string_view input = {});

} // namespace soma::test
