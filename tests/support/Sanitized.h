#pragma once

namespace soma::test {

/// Under a sanitizer the memory that a process holds is the sanitizer's as much as its own: freed blocks wait in a
/// quarantine, and each byte has a shadow. Bounds on memory hold only without one.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool IsSanitized = true;
#elif defined(__has_feature)
constexpr bool IsSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool IsSanitized = false;
#endif

} // namespace soma::test
