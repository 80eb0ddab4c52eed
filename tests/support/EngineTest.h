#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace soma::test {

/// Collects what is logged while it lives, information lines included.
class LogCapture : public Object {
public:
    LogCapture();

    /// The texts of one kind, in order.
    std::vector<std::string> Lines(LogKind kind) const;
    bool Contains(std::string_view part) const;
    void Clear() { mLines.clear(); }

private:
    std::vector<LogLine> mLines;
};

/// A running engine whose clock moves a thirtieth of a second a frame. A test fails if an exception was caught that
/// it did not announce with `expectedExceptions`.
class EngineTest : public testing::Test {
protected:
    static constexpr float Step = 1.f / 30;

    explicit EngineTest(Display display = Display::None, Size size = {1280, 720});
    ~EngineTest() override;

    void Frames(int count = 1);
    void Pass(float seconds);
    /// Runs frames until `condition` holds. Gives false after a minute of real time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);
    /// Starts the routine and runs frames until it has ended.
    void Finish(Routine routine);
    template <class T>
    T Finish(Task<T> task) {
        std::optional<T> result;
        Finish(Store(std::move(task), &result));
        return std::move(result).value();
    }

    LogCapture log;
    int expectedExceptions = 0;
    Application app;

private:
    template <class T>
    static Routine Store(Task<T> task, std::optional<T>* result) {
        result->emplace(co_await task);
    }

    const int mExceptionsBefore = Log::CaughtExceptionCount();
};

} // namespace soma::test
