#pragma once

#include <map>
#include <string>

namespace soma::test {

/// Writes entries by name, and gives `path`. Names go in byte for byte, so they may be hostile or in any encoding.
std::string WriteZip(std::string path, const std::map<std::string, std::string>& entries);
/// The files below `folder`, each under `prefix` and its place in the folder.
std::string ZipFolder(std::string path, const std::string& folder, const std::string& prefix);

} // namespace soma::test
