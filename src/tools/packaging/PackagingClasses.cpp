#include "tools/packaging/PackagingClasses.h"

#include "tools/packaging/windows/AskDeletWindow.h"
#include "tools/packaging/windows/ConfigFileNameWindow.h"
#include "tools/packaging/windows/PlarformZipWindow.h"
#include "tools/packaging/windows/ReadZipAssetWindow.h"
#include "tools/packaging/windows/ViewZipModelWindow.h"
#include "tools/packaging/windows/ZipCompressWindow.h"

namespace soma {

void RegisterPackagingClasses() {
    RegisterClasses<AskDeletWindow, ConfigFileNameWindow, PlarformZipWindow, ReadZipAssetWindow, ViewZipModelWindow,
                    ZipCompressWindow>(ClassKind::View);
}

} // namespace soma
