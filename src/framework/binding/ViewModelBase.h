#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Fields.h"
#include "framework/binding/BindableProperty.h"
#include "framework/core/IDisposable.h"

namespace soma {

class IViewModel : public virtual IDisposable {
public:
    virtual void OnInitial() = 0;
};

/// State that windows and controllers share. Its properties are public fields, and `Describe` gives their names:
///
///     progress.Bind<float>("Progress", {this, &WaitPage::ShowProgress});
///     progress.Progress.AddListener(this, &WaitPage::ShowProgress);   // The same, checked by the compiler.
class ViewModelBase : public Object, public IViewModel {
public:
    /// A new view model on which `OnInitial` has run.
    template <class T>
    static std::shared_ptr<T> Create() {
        auto viewModel = std::make_shared<T>();
        viewModel->OnInitial();
        return viewModel;
    }

    void OnInitial() override {}
    void Dispose() override {}

    /// A name that is unknown or holds another type is logged as an error.
    template <class T>
    void Bind(std::string_view name, const ValueChangedHandler<T>& handler) {
        if (auto* property = PropertyToBind<T>(Fields(*this), name))
            property->AddListener(handler);
    }
    template <class T>
    void UnBind(std::string_view name, const ValueChangedHandler<T>& handler) {
        if (auto* property = PropertyToBind<T>(Fields(*this), name))
            property->RemoveListener(handler);
    }
    template <class T>
    BindableProperty<T>* GetPropertyValue(std::string_view name) {
        return PropertyIn<T>(Fields(*this), name);
    }

private:
    friend class ViewModelBinder;

    template <class T>
    BindableProperty<T>* PropertyIn(const Fields& fields, std::string_view name) const {
        const Field* field = fields.Find(name);
        auto* property = field ? field->As<BindableProperty<T>>() : nullptr;
        if (!property)
            ReportFailedLookup(name);
        return property;
    }
    template <class T>
    BindableProperty<T>* PropertyToBind(const Fields& fields, std::string_view name) const {
        auto* property = PropertyIn<T>(fields, name);
        if (!property)
            ReportFailedBinding(name);
        return property;
    }
    void ReportFailedLookup(std::string_view name) const;
    void ReportFailedBinding(std::string_view name) const;
};

} // namespace soma
