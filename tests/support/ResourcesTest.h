/*
 * Prepares what resource code looks up globally, before the test's body runs: registered classes,
 * the folders and the file service. Each test has a temporary home, while the streaming assets are
 * the shared ones.
 */
#pragma once

#include "engine/core/Clock.h"
#include "engine/io/Folders.h"
#include "framework/services/SimpleContext.h"
#include "resources/ResourcesClasses.h"
#include "resources/files/SystemFileOperation.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace soma::test {

/// An engine with the file service registered, and with `folder` for its home.
class ResourcesTest : public EngineTest {
protected:
    explicit ResourcesTest(Display display = Display::None) : EngineTest(display) {
        RegisterResourcesClasses();
        // Members are initialised before this body runs, so `folder` can be used here.
        Folders::SetHome(folder / "home");
        Folders::SetStreamingAssets(Folders::Share() + "/streaming/anatomy");
        SimpleContext::Regist<IFileOperation>(std::make_shared<SystemFileOperation>(""));
    }

    /// Warnings and errors.
    std::vector<std::string> Complaints() const {
        // All warnings come first, then all errors, so the order is not that of logging.
        std::vector<std::string> lines = log.Lines(LogKind::Warning);
        std::ranges::copy(log.Lines(LogKind::Error), std::back_inserter(lines));
        return lines;
    }

    TempFolder folder;
};

} // namespace soma::test
