#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace soma {

/// A number that no earlier call has given, on any thread: it stands for one state of a mesh or a texture.
inline std::uint64_t NewRevision() {
    static std::atomic<std::uint64_t> last;
    return ++last;
}

/// A hash of everything that a picture depends on. The picture is drawn again when it differs, so nobody has to mark
/// anything dirty.
class Fingerprint {
public:
    /// Takes numbers, vectors, matrices and colours: anything plain that has no padding.
    template <class... T>
    void Add(const T&... values) {
        static_assert(((std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>) && ...));
        (AddBytes(reinterpret_cast<const char*>(&values), sizeof(T)), ...);
    }

    std::uint64_t Value() const { return mValue; }

private:
    void AddBytes(const char* bytes, std::size_t count) {
        for (std::size_t at = 0; at < count; at += sizeof mValue) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + at, std::min(sizeof word, count - at));
            mValue = std::rotl((mValue ^ word) * 0x9E3779B97F4A7C15, 29);
        }
    }

    std::uint64_t mValue = 1;
};

} // namespace soma
