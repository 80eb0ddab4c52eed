#pragma once

#include "engine/core/Log.h"
#include "framework/binding/ViewModelBase.h"
#include "framework/services/ObjectTable.h"

namespace soma {

/// The one view model of each class. They live until the application ends.
class ViewModelBinder {
public:
    /// The registered one, made on the first call.
    template <class T>
    static T& Add() {
        if (!Get<T>())
            Add<T>(ViewModelBase::Create<T>());
        return *Get<T>();
    }
    /// Gives `instance` back, also when another was registered before it.
    template <class T>
    static std::shared_ptr<T> Add(std::shared_ptr<ViewModelBase> instance) {
        Table().Add(ClassOf<T>().fullName, instance);
        return std::dynamic_pointer_cast<T>(instance);
    }

    template <class T>
    static T* Get() {
        return Table().Find(ClassOf<T>().fullName).template Get<T>();
    }
    template <class T>
    static void Remove() {
        Table().Remove(ClassOf<T>().fullName);
    }

    /// Binds to the property `name`, of value type `U`, of the registered `T`.
    template <class T, class U>
    static void Bind(std::string_view name, const ValueChangedHandler<U>& handler) {
        if (auto* property = Property<T, U>(name))
            property->AddListener(handler);
    }
    template <class T, class U>
    static void UnBind(std::string_view name, const ValueChangedHandler<U>& handler) {
        if (auto* property = Property<T, U>(name))
            property->RemoveListener(handler);
    }

private:
    /// The fields of `T` itself, without those that a derived class adds.
    template <class T>
    struct SeenAs {
        T& viewModel;
        void Describe(Fields& fields) { viewModel.T::Describe(fields); }
    };

    template <class T, class U>
    static BindableProperty<U>* Property(std::string_view name) {
        T* viewModel = Get<T>();
        if (!viewModel) {
            Log::Warning("获取ViewModel : {}失败", ClassOf<T>().fullName);
            return nullptr;
        }
        SeenAs<T> seen{*viewModel};
        return viewModel->template PropertyToBind<U>(Fields(seen), name);
    }

    static ObjectTable& Table();
};

} // namespace soma
