#pragma once

#include "framework/binding/ViewModelBase.h"

namespace soma {

class ProgressViewModel : public ViewModelBase {
public:
    /// From 0 to 1: loaders write it and the wait page shows it.
    BindableProperty<float> Progress;

    void Describe(Fields& fields) override { fields.Add("Progress", Progress); }
};

} // namespace soma
