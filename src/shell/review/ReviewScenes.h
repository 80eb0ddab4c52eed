#pragma once

#include "anatomy/AnatomyViewModel.h"
#include "anatomy/library/LoginPanel.h"
#include "anatomy/library/ModelListPanel.h"
#include "framework/binding/ViewModelBinder.h"
#include "shell/core/PSceneBase.h"
#include "shell/review/AutoUpdate.h"

namespace soma {

/// A review build goes from the version check to the account form, the model list and the viewer. These scenes hand
/// root, account and model on in the view model.
class ReviewScene : public PSceneBase {
protected:
    /// Loads the bundles behind the loading bar, and shows the top bar.
    Routine OpenWithTopBar();

    Handle<anatomy::AnatomyViewModel> anatomyViewModel = ViewModelBinder::Add<anatomy::AnatomyViewModel>();
};

class CheckVisionScene : public ReviewScene {
public:
    Routine OpenScene() override;

protected:
    virtual std::string_view NextScene() const { return "ExamineLoginScene"; }

private:
    AutoUpdateAPP autoUpdate;
};

class CheckVisionMobileScene : public CheckVisionScene {
protected:
    std::string_view NextScene() const override { return "ExamineLoginMobileScene"; }
};

class ExamineLoginScene : public ReviewScene {
public:
    ExamineLoginScene();

    Routine OpenScene() override;
    void UnloadScene() override;

protected:
    /// For when no version check has named a root.
    virtual std::string DefaultRoot() const;
    /// For an account whose list cannot be read from its folder.
    virtual std::string UnreadableMessage(const std::string& account) const;

private:
    void EnterModelList();
    /// Goes on to the list only once it has been read; otherwise the form says why, with the account still in it.
    Routine ReadModelList();

    std::shared_ptr<anatomy::LoginPanel> loginPanel;
    RoutineHandle mReading;
};

class ExamineLoginMobileScene : public ExamineLoginScene {
protected:
    std::string DefaultRoot() const override;
};

/// Without `--library`, the folder that holds the samples as the account "samples".
class OfflineLoginScene : public ExamineLoginScene {
protected:
    std::string DefaultRoot() const override;
    std::string UnreadableMessage(const std::string& account) const override;
};

/// The account's models. The list is read once.
class AnatomyExamineScene : public ReviewScene {
public:
    void InitScene() override { Log::Info("初始化场景：AnatomyExamineScene"); }
    Routine OpenScene() override;
    void UnloadScene() override;

private:
    void Choose(const std::string& id);

    std::unique_ptr<anatomy::ModelListPanel> modelListPanel;
};

} // namespace soma
