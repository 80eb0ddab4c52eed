#pragma once

#include "engine/core/Action.h"
#include "engine/io/ZipFiles.h"
#include "tools/packaging/IZIP.h"

namespace soma {

/// Writes and extracts model packages on a worker, which is waited for at quit. All that it reports is raised on the
/// main thread, in order.
class ZipUtils {
public:
    /// When the entry or its percentage changes.
    static inline Action<const zips::Progress&> SaveProgress;
    static inline Action<const zips::Progress&> ExtractProgress;
    /// With the package, with the extracted model folder, and with the reason.
    static inline Action<const std::string&> CompressMultiSuccessAction;
    static inline Action<const std::string&> DecompressionSuccessAction;
    static inline Action<const std::string&> FailureAction;

    /// The folder in a package that holds its main model: "heart" for "out/heart_pc.zip".
    static std::string RootName(std::string_view package);

    /// An earlier package is replaced only once the new one is whole.
    static void CompressMulti(std::vector<ZipFileInfo> list, std::vector<ZipFileInfo> childList, std::string package);
    /// Nothing in `folder` changes unless the whole package is sound. With `overWrite` its root takes the place of the
    /// folder of that name, which is kept aside until `Settle`; without, files that exist stay. An empty `folder` is
    /// one named after the package.
    static void Decompression(std::string package, std::string folder, bool overWrite);
    /// The same on the calling thread, into a folder that is named; gives the model folder. A failure is logged, and
    /// its reason is in the tool's own words. With `keepEarlier` the folder that was replaced waits for `Settle`.
    [[nodiscard]] static Result<std::string> Extract(const std::string& package, const std::string& folder,
                                                     bool overWrite, bool keepEarlier = false);
    /// Once the model that a package replaced has been tried: keeps the new folder, or brings back the one before (or
    /// none, if there was none). Nothing to settle is no failure.
    static Result<> Settle(const std::string& root, bool keepNew);

    /// The desktop's dialogs; empty when cancelled. `type` is a `FileDialog::Filter`.
    static Task<std::string> Open(std::string initialDir, std::string type);
    static Task<std::string> OpenSaveDialog(std::string initialDir, std::string ext);
    /// Asks for a file and gives its folder. The preference `key` remembers that folder's parent for the next time.
    static Task<std::string> OpenFolderOfFile(std::string key, std::string type);
    /// The folder in the preference `key`, or else the streaming-assets folder.
    static std::string RememberedFolder(std::string_view key);

    /// An archive of one entry, and the first entry of an archive. Empty after a failure.
    static Bytes ZipCompress(ByteView source, const std::string& entryName);
    static Bytes ZipDecompress(ByteView data);
};

} // namespace soma
