#pragma once

#include <stdexcept>
#include <string>

#include "framework/binding/ViewModelBase.h"

namespace soma {

/// Records bindings by name once, and replays them onto whichever view model of class `T` a window is given. An
/// unknown or mistyped name is the window's mistake, and throws.
template <class T>
class PropertyBinder {
public:
    /// Setting it binds nothing.
    Handle<T> ViewModel;

    /// Binds to `ViewModel` at once, and records the binding.
    template <class U>
    void AddListener(std::string name, const ValueChangedHandler<U>& handler) {
        RequireField(name);
        Property<U>(*ViewModel, name).AddListener(handler);
        Add<U>(std::move(name), handler);
    }

    /// Only records it.
    template <class U>
    void Add(std::string name, const ValueChangedHandler<U>& handler) {
        RequireField(name);
        mBinders.Add([name, handler](T& viewModel) { Property<U>(viewModel, name).AddListener(handler); });
        mUnbinders.Add([name, handler](T& viewModel) { Property<U>(viewModel, name).RemoveListener(handler); });
    }

    void Bind(T* viewModel) const {
        if (viewModel)
            mBinders(*viewModel);
    }
    void Unbind(T* viewModel) const {
        if (viewModel)
            mUnbinders(*viewModel);
    }

private:
    static void RequireField(std::string_view name) {
        T sample;
        if (!Fields(sample).Find(name))
            throw std::invalid_argument(fmt::format("没有找到属性： '{}.{}'", ClassOf<T>().name, name));
    }

    template <class U>
    static BindableProperty<U>& Property(T& viewModel, std::string_view name) {
        const Fields fields(viewModel);
        const Field* field = fields.Find(name);
        if (auto* property = field ? field->template As<BindableProperty<U>>() : nullptr)
            return *property;
        throw std::invalid_argument(fmt::format("Illegal bindableproperty field '{}.{}' ", ClassOf<T>().name, name));
    }

    Action<T&> mBinders;
    Action<T&> mUnbinders;
};

} // namespace soma
