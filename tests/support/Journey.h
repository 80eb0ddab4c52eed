#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "support/Pictures.h"
#include "support/Process.h"

namespace soma::test {

/// A whole build in this process, worked as `soma-drive` would:
///
///     TEST_F(Journey, RenamesAPart) {
///         Start({"editor"});
///         Run("settle \n click Field \n type 角膜 \n click Button_保存");
///         EXPECT_EQ(TextOf("Title"), "角膜");
///     }
///
/// A step that fails ends the test and keeps a screenshot. An error line that was not expected fails it too. NAME and
/// positions are as in the steps.
class Journey : public testing::Test, public Object {
protected:
    Journey();
    ~Journey() override;

    /// With the arguments of `soma`, and `home` unless they name another. Once in a test: see `RunAfresh`.
    void Start(const std::vector<std::string>& arguments);
    /// Gives what the steps print, without the last line end.
    std::string Run(std::string_view steps);
    /// Shuts down as a quit would.
    void Stop();
    /// A restart: stops, then runs `soma-drive` in a process of its own with the same `home`.
    ProcessResult RunAfresh(const std::vector<std::string>& arguments, std::string_view steps);

    bool IsVisible(std::string_view name);
    std::string TextOf(std::string_view name);
    Vec2 Where(std::string_view name);
    Color PixelAt(Vec2 point);
    /// With a name it is also kept; see `KeepPicture`.
    Picture Shot(std::string_view name = {});
    drive::Driver& Driver() { return mDriver.value(); }

    /// Allows the error lines that contain `part`.
    void AllowError(std::string part) { mAllowedErrors.push_back(std::move(part)); }
    /// The same, and demands at least one by the end of the test.
    void ExpectError(std::string part);
    /// Of any kind; information lines only with "--log".
    bool HasLogged(std::string_view part) const;

    TempFolder home;

private:
    template <class T>
    T Must(Result<T> result);
    std::vector<std::string> WithHome(std::vector<std::string> arguments) const;

    std::unique_ptr<Application> mApplication;
    std::optional<drive::Driver> mDriver;
    std::vector<LogLine> mLines;
    std::vector<std::string> mAllowedErrors, mExpectedErrors;
};

} // namespace soma::test
