/*
 * Created registers the file access, builds the controller and parses the table; the first frame
 * then hands the table to the controller. If parsing fails, treeMenuDataList stays as constructed
 * and is still handed over.
 */
#include "shell/dev/TreeMenuTest.h"

#include "engine/core/Log.h"
#include "engine/io/Folders.h"
#include "framework/services/SimpleContext.h"
#include "resources/files/SystemFileOperation.h"

namespace soma {

void TreeMenuTest::Describe(Fields& fields) {
    fields.Add("listScroller", listScroller);
    fields.Add("listCellView", listCellView);
}

void TreeMenuTest::Created() {
    const auto files = std::make_shared<SystemFileOperation>(Folders::StreamingAssets() + "/");
    SimpleContext::Regist<IFileOperation>(files);
    treeMenuController = std::make_unique<anatomy::TreeMenuController>(*listScroller, listCellView);
    // An unreadable file becomes empty text and goes through the same parse check.
    const auto table = FromJson<anatomy::TreeMenuDataList>(files->ReadFile("treemenu.dat").value_or(""));
    if (!table)
        return Log::Error("treemenu.dat: {}", table.error());
    treeMenuDataList = *table;
    Log::Info("{}", table->InfoList.size());
}

} // namespace soma
