#include "tools/packaging/ZipUtil.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/ZipFiles.h"

namespace soma {

Routine ZipUtil::UnZip(Bytes bytes, std::string unzipFolder, std::string password) {
    if (bytes.empty())
        co_return;
    if (const auto made = Files::CreateFolder(unzipFolder); !made)
        co_return Log::Error("{}", made.error());
    auto archive = ZipReader::FromMemory(bytes, password);
    if (!archive)
        co_return Log::Error("{}", archive.error());

    const std::string rootName = paths::Stem(paths::WithoutTrailingSeparators(unzipFolder));
    const auto count = static_cast<double>(archive->Entries().size());
    double current = 0;
    double lastShare = 0;
    for (ZipEntry entry : archive->Entries()) {
        co_await NextFrame();
        if (isRootPath && entry.name.starts_with(rootName + '/'))
            entry.name = Replace(entry.name, rootName + '/', "", 1);
        if (entry.name.empty())
            continue;
        if (const auto extracted = zips::Extract(*archive, entry, unzipFolder); !extracted)
            co_return Log::Error("{}", extracted.error());
        // In hundredths of a percent.
        const double share = std::nearbyint(++current / count * 10000);
        if (std::exchange(lastShare, share) != share)
            UpNumObj(current, count);
    }
    UpNumObj(count, count);
}

std::string ZipUtil::Replace(std::string str, std::string_view pattern, std::string_view newstr, int index) {
    if (pattern.empty())
        return str;
    for (auto at = str.find(pattern); at != std::string::npos; at = str.find(pattern, at + pattern.size()))
        if (--index == 0)
            return str.replace(at, pattern.size(), newstr);
    return str;
}

} // namespace soma
