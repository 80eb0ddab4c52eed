#pragma once

#include <string>

#include "engine/core/Action.h"
#include "framework/core/Any.h"

namespace soma {

/// A payload of one to four arguments. Receivers know it by its exact type, so always write the types out:
///
///     MessageData<Any, Any>{"MessageBoxWinow", MessageData<std::string, Action<>>{text, {this, &Panel::Confirmed}}}
///     if (const auto* data = message.As<MessageData<std::string, Action<>>>())
template <class... Args>
struct MessageData;

template <>
struct MessageData<> {
    Any Arg1{}, Arg2{}, Arg3{}, Arg4{};
};

template <class U>
struct MessageData<U> {
    U Arg1;
};

template <class U, class V>
struct MessageData<U, V> {
    U Arg1;
    V Arg2;
};

template <class U, class V, class W>
struct MessageData<U, V, W> {
    U Arg1;
    V Arg2;
    W Arg3;
};

template <class U, class V, class W, class X>
struct MessageData<U, V, W, X> {
    U Arg1;
    V Arg2;
    W Arg3;
    X Arg4;
};

struct ManagerEventMessage {
    std::string Code;
    Any Message;
};

} // namespace soma
