#pragma once

#include "framework/binding/ViewModelBase.h"

namespace soma {

class ModelAssetViewModel : public ViewModelBase {
public:
    BindableProperty<std::string> zipPath;

    void Describe(Fields& fields) override { fields.Add("zipPath", zipPath); }
};

} // namespace soma
