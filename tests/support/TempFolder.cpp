#include "support/TempFolder.h"

#include <fstream>
#include <stdexcept>

#include "engine/io/Folders.h"

namespace soma::test {
namespace {

template <class T>
T OrThrow(Result<T> result) {
    if (!result)
        throw std::runtime_error(result.error());
    return *std::move(result);
}

} // namespace

TempFolder::TempFolder() : mPath(OrThrow(Files::CreateUniqueFolder(Folders::Temporary() + "/soma-test-"))) {}

TempFolder::~TempFolder() {
    std::ignore = Files::RemoveAll(mPath);
}

std::string TempFolder::Write(std::string_view name, std::string_view text) const {
    const std::string path = *this / name;
    OrThrow(Files::CreateFolder(paths::Parent(path)));
    // A fixture need not outlast a power cut, and tests that write many files would wait for the disk.
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush))
        throw std::runtime_error("cannot write " + path);
    return path;
}

std::string TempFolder::Read(std::string_view name) const {
    return std::string(AsText(OrThrow(Files::Read(*this / name))));
}

} // namespace soma::test
