#pragma once

#include "engine/assets/markup/Values.h"

namespace soma::markup {

/// `<Widget>` elements by their tags.
class Widgets {
public:
    /// Those directly under `parent`.
    void AddFrom(const XmlElement& parent);
    const XmlElement* Find(const std::string& tag) const;

private:
    std::map<std::string, XmlElement> mDefinitions;
};

/// What all the files of one assets folder share.
struct Library {
    /// Reads "theme.xml" and "widgets/", which may be missing. Throws `Error`.
    explicit Library(std::filesystem::path assetsFolder);

    std::filesystem::path folder;
    Values theme;
    Widgets widgets;
};

/// The files in a folder and below it, sorted, without hidden ones. None when there is no such folder.
std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& folder);

} // namespace soma::markup
