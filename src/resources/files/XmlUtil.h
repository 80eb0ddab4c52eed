#pragma once

#include "resources/files/FileUtil.h"

namespace soma {

/// The player only reads XML, so creating and adding do nothing.
class XmlUtil {
public:
    static bool DeleteXMLFile(const std::string& path) { return FileUtil::DeleteFile(path); }
    static void AddXMLItem(const std::string&) {}
    template <class T>
    static void CreatXML(const std::string&) {}
};

} // namespace soma
