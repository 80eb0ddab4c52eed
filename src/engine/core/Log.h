#pragma once

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Action.h"

namespace soma {

enum class LogKind { Info, Warning, Error, Exception };

struct LogLine {
    LogKind kind;
    std::string text;
    std::string trace; ///< The function, file and line that wrote it.
};

/// Any thread may write. Lines go to stderr and, on the main thread, to the subscribers.
class Log {
    /// Carries the caller's place along with the first argument.
    template <class Text>
    struct Located {
        template <class T>
        consteval Located(const T& text, std::source_location where = std::source_location::current())
            : text(text), where(where) {}
        Text text;
        std::source_location where;
    };
    template <class... Args>
    using Format = Located<fmt::format_string<const Args&...>>;

public:
    /// `Log::Info("loaded {}", path)`. A text that is not a literal goes through "{}".
    template <class... Args>
    static void Info(Format<std::type_identity_t<Args>...> format, const Args&... args) {
        if (ShowsInfo())
            Write(LogKind::Info, fmt::format(format.text, args...), format.where);
    }
    template <class... Args>
    static void Warning(Format<std::type_identity_t<Args>...> format, const Args&... args) {
        Write(LogKind::Warning, fmt::format(format.text, args...), format.where);
    }
    template <class... Args>
    static void Error(Format<std::type_identity_t<Args>...> format, const Args&... args) {
        Write(LogKind::Error, fmt::format(format.text, args...), format.where);
    }
    static void Write(LogKind kind, std::string text, std::source_location where = std::source_location::current());

    /// Information lines are dropped unless this is on; the other kinds always pass.
    static void ShowInfo(bool show);
    static bool ShowsInfo();

    /// Raised inside the call for a line of the main thread, and at the start of the next frame for another thread's.
    static Action<const LogLine&>& OnLine();

    /// Logs the exception that is being handled.
    static void CaughtException(std::source_location where = std::source_location::current());
    static int CaughtExceptionCount();
};

/// Runs `function`; an exception is logged and goes no further.
template <class F>
void Guarded(F&& function, std::source_location where = std::source_location::current()) {
    try {
        function();
    } catch (...) {
        Log::CaughtException(where);
    }
}

} // namespace soma
