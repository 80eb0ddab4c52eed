#pragma once

#include "framework/binding/ViewModelBinder.h"
#include "tools/editor/ModelToolViewModel.h"

namespace soma {

/// The file behind the view model's library of entries. It is never written over before it has been read.
class InfoLibrary {
public:
    static constexpr const char* FileName = "table_ModelListInfo.dat";
    /// The preference that names the file which was imported last.
    static constexpr const char* PathKey = "modellistInfoPath";

    /// The file that the entries came from; before there is one, the imported file, or that beside the model's folder.
    /// Empty without any of these.
    std::string Path() const;

    /// Reads the file, if there is one, while the library is empty.
    [[nodiscard]] Result<> Open();
    /// Takes another file for the library, now and in later runs. A failure changes nothing.
    [[nodiscard]] Result<> Import(const std::string& path);
    /// A file that has not been read yet is read first. The entry is added also when that fails.
    void Add(InfoEntry entry);
    /// Gives the path; it is empty when the library is, which is never saved.
    [[nodiscard]] Result<std::string> Save();

private:
    /// Puts the file's entries before those that are there.
    Result<> ReadIfNew();
    void Take(const std::string& path, std::vector<InfoEntry> entries);

    Handle<ModelToolViewModel> mTool = ViewModelBinder::Add<ModelToolViewModel>();
    /// The file that was read or written last.
    std::string mFile;
};

} // namespace soma
