/*
 * Offers static access to one `ObjectTable`, keyed by text or by a class's full name.
 */
#pragma once

#include "framework/services/ObjectTable.h"

namespace soma {

class IResLoad;

/// A second table of shared objects beside `SimpleContext`, with the same rules.
class AppFacade {
public:
    // Held apart from the table, so `Clear` does not touch it.
    static inline Handle<IResLoad> ResManger;

    static void RegistObject(std::string_view id, Any object) { Table().Add(id, std::move(object)); }
    // `T` only supplies the key; the type of the object passed is not checked against it.
    template <class T>
    static void RegistObject(Any object) {
        RegistObject(ClassOf<T>().fullName, std::move(object));
    }

    template <class T>
    static T* GetObject(std::string_view id = ClassOf<T>().fullName) {
        return Table().Find(id).Get<T>();
    }

    static void RemoveObject(std::string_view id) { Table().Remove(id); }
    template <class T>
    static void RemoveObject() {
        RemoveObject(ClassOf<T>().fullName);
    }
    static void Clear() { Table().Clear(); }

private:
    static ObjectTable& Table();
};

} // namespace soma
