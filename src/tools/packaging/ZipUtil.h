#pragma once

#include "engine/core/Action.h"
#include "engine/core/Result.h"
#include "engine/core/Routine.h"

namespace soma {

/// Unpacks an archive that is held in memory, one entry a frame.
class ZipUtil {
public:
    /// Whether entries lose a first folder that is named like the target.
    static inline bool isRootPath = false;
    /// With the number of entries done, and of all.
    static inline Action<double, double> UpNumObj;

    /// A failure is logged and ends it.
    static Routine UnZip(Bytes bytes, std::string unzipFolder, std::string password = {});
    /// Replaces only that occurrence of `pattern`, counted from 1.
    static std::string Replace(std::string str, std::string_view pattern, std::string_view newstr, int index);
};

} // namespace soma
