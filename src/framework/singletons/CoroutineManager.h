#pragma once

#include "framework/singletons/MonoSingleton.h"

namespace soma {

/// Hosts the routines of code that is no component: `CoroutineManager::Instance().Start(Load())`.
class CoroutineManager : public MonoSingleton<CoroutineManager> {};

} // namespace soma
