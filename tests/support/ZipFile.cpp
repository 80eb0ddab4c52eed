/*
 * Builds zip archives with libzip, from a map of names to contents or from the files of a folder,
 * and throws when an archive cannot be created or written.
 */
#include "support/ZipFile.h"

#include <stdexcept>

#include <zip.h>

#include "engine/io/Files.h"

namespace soma::test {

std::string WriteZip(std::string path, const std::map<std::string, std::string>& entries) {
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive)
        throw std::runtime_error("cannot create " + path);
    // libzip reads the buffers only in zip_close, and the last 0 leaves them with the map, so
    // `entries` must stay unchanged until then.
    for (const auto& [name, content] : entries)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    if (zip_close(archive) != 0)
        throw std::runtime_error("cannot write " + path);
    return path;
}

std::string ZipFolder(std::string path, const std::string& folder, const std::string& prefix) {
    std::map<std::string, std::string> entries;
    for (const FolderEntry& entry : Files::List(folder, Files::Depth::All).value())
        if (!entry.isFolder)
            entries[prefix + entry.name] = AsText(Files::Read(entry.path).value());
    return WriteZip(std::move(path), entries);
}

} // namespace soma::test
