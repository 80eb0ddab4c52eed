/*
 * Prints a line to stderr on the thread that wrote it, then brings it to the subscribers on the
 * main thread, directly or by a posted call. The switch for information lines and the exception
 * count are atomic because any thread may reach them.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "engine/core/Threads.h"

namespace soma {
namespace {

std::atomic<bool> showInfo = false;
std::atomic<int> caughtExceptions = 0;

void Deliver(const LogLine& line) {
    // A subscriber that logs would otherwise call itself for ever.
    static bool delivering = false;
    // A subscriber's exception is logged by Guarded while the flag is still set, so that line
    // reaches stderr but no subscriber.
    if (std::exchange(delivering, true))
        return;
    Guarded([&] { Log::OnLine()(line); });
    delivering = false;
}

} // namespace

void Log::Write(LogKind kind, std::string text, std::source_location where) {
    if (kind == LogKind::Info && !showInfo)
        return;
    static constexpr const char* Prefixes[] = {"", "warning: ", "error: ", "exception: "};
    const std::string printed = Prefixes[std::to_underlying(kind)] + text + '\n';
    // One call for the whole line keeps lines from different threads from mixing.
    std::fwrite(printed.data(), 1, printed.size(), stderr);

    const std::string file = std::filesystem::path(where.file_name()).filename();
    LogLine line{kind, std::move(text), fmt::format("{} ({}:{})", where.function_name(), file, where.line())};
    if (MainThread::IsCurrent())
        Deliver(line);
    else
        MainThread::Post([line = std::move(line)] { Deliver(line); });
}

void Log::ShowInfo(bool show) {
    showInfo = show;
}

bool Log::ShowsInfo() {
    return showInfo;
}

Action<const LogLine&>& Log::OnLine() {
    // Never destroyed: destructors of statics may still log.
    static auto* subscribers = new Action<const LogLine&>;
    return *subscribers;
}

void Log::CaughtException(std::source_location where) {
    ++caughtExceptions;
    try {
        // Rethrows to learn the type; with no exception being handled this would terminate the
        // program.
        throw;
    } catch (const std::exception& exception) {
        Write(LogKind::Exception, exception.what(), where);
    } catch (...) {
        Write(LogKind::Exception, "unknown", where);
    }
}

int Log::CaughtExceptionCount() {
    return caughtExceptions;
}

} // namespace soma
