#pragma once

#include "anatomy/loading/IModelLoader.h"

namespace soma {

/// Loads the book's downloaded models ahead of time, as far as the budget goes. A model that is skipped here still
/// loads when its picture is found.
class ARBookMenuControl : public Object {
public:
    /// Takes the registered `IModelLoader`.
    ARBookMenuControl();

    /// In megabytes. Only a model's first bundle counts, and a budget that is exceeded stays so for that book.
    float MaxSize = 150;
    /// After each run of `ARModelLoad`: true when the book is done, false when it is to be run again.
    Action<bool> finishAction;

    /// Gives whether there is anything for `ARModelLoad` to do. Not while `IsLoading`.
    bool StartARAction();
    /// Loads one model.
    Routine ARModelLoad();
    /// From a start that gave true until the book is done.
    bool IsLoading() const { return mIsLoading; }
    /// Unloads the book's models and forgets the book. A load that is under way ends without `finishAction`.
    void Clear();

private:
    bool TakeNewDownloads();
    Routine LoadNext();
    void Finish();
    bool FitsBudget(const std::string& folder);
    static bool WantsPreloading(const std::string& folder);

    Handle<anatomy::IModelLoader> mModelLoader;
    /// The common path of the book whose models are those in `ARBookXML::modelPalthList`.
    std::optional<std::string> mBook;
    std::size_t mIndex = 0;
    float mTotalSize = 0;
    bool mIsLoading = false;
};

} // namespace soma
