#pragma once

#include <string>

namespace soma {

/// The computer that the application runs on. What cannot be found out is empty or 0.
struct SystemInfo {
    std::string operatingSystem;
    int memoryMegabytes = 0;
    std::string processor;
    int processorCount = 0;

    std::string graphicsDevice;
    std::string graphicsInterface;
    int graphicsMemoryMegabytes = 0;
    int graphicsDeviceId = 0;
    std::string graphicsVendor;
    int graphicsVendorId = 0;

    std::string deviceModel;
    std::string deviceName;
    std::string deviceType = "Desktop";
    /// The same at every start on this computer, and of no use to any other application.
    std::string deviceId;

    /// Reads a few files: keep the answer.
    static SystemInfo Query();
};

} // namespace soma
