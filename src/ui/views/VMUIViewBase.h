/*
 * Keeps a view's bindings in step with its view model: setting ViewModelProperty notifies
 * OnBindingContextChanged, which moves the Binder from the old model to the new.
 */
#pragma once

#include <memory>

#include "framework/binding/PropertyBinder.h"
#include "ui/views/UIViewBase.h"

namespace soma {

/// A view whose bindings, recorded in `Binder`, follow whichever view model it is given.
template <class T>
class VMUIViewBase : public UIViewBase {
public:
    VMUIViewBase() { ViewModelProperty.AddListener(this, &VMUIViewBase::OnBindingContextChanged); }

    PropertyBinder<T> Binder;
    BindableProperty<std::shared_ptr<T>> ViewModelProperty;

    const std::shared_ptr<T>& BindingContext() const { return ViewModelProperty.Value(); }
    void SetBindingContext(std::shared_ptr<T> viewModel) {
        // Set before the property, whose change triggers the rebinding.
        Binder.ViewModel = viewModel.get();
        ViewModelProperty.SetValue(std::move(viewModel));
    }

    virtual void OnBindingContextChanged(const std::shared_ptr<T>& oldValue, const std::shared_ptr<T>& newValue) {
        // Either pointer may be null: the old one on the first call, the new one during Dispose.
        Binder.Unbind(oldValue.get());
        Binder.Bind(newValue.get());
    }

    /// Disposes the view model too.
    void Dispose() override {
        if (BindingContext())
            BindingContext()->Dispose();
        SetBindingContext(nullptr);
        // Cleared after the context, because unbinding runs through this listener.
        ViewModelProperty.OnValueChanged = {};
        UIViewBase::Dispose();
    }
};

} // namespace soma
