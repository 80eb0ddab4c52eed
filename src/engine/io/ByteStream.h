#pragma once

#include <bit>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Result.h"

namespace soma {

static_assert(std::endian::native == std::endian::little,
              "bundles and compiled pages hold numbers as they lie in memory");

/// Bytes that are not what they should be, or data that cannot be stored. It never leaves the code that reads or
/// writes them.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

template <class T>
concept Storable = std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>;

class ByteWriter {
public:
    Bytes bytes;

    template <Storable T>
    void Write(const T& value) {
        Append(&value, sizeof value);
    }
    void WriteCount(std::size_t count) {
        if (count > UINT32_MAX)
            throw FormatError("too large");
        Write(static_cast<std::uint32_t>(count));
    }
    /// The number of items, then the items.
    template <std::ranges::contiguous_range Items>
    void WriteArray(const Items& items) {
        WriteCount(items.size());
        Append(items.data(), std::span(items).size_bytes());
    }
    void Append(const void* data, std::size_t size) {
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size);
    }
};

/// Throws `FormatError` in place of reading past the end, and before it allocates for more than is there.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : mRest(bytes) {}

    template <Storable T>
    T Read() {
        T value;
        std::memcpy(static_cast<void*>(&value), Take(sizeof value).data(), sizeof value);
        return value;
    }
    /// Of items that each take at least `itemSize` bytes.
    std::size_t ReadCount(std::size_t itemSize = 1) {
        const std::size_t count = Read<std::uint32_t>();
        if (count > mRest.size() / itemSize)
            throw FormatError("cut short");
        return count;
    }
    template <Storable T>
    std::vector<T> ReadArray() {
        std::vector<T> items(ReadCount(sizeof(T)));
        if (const ByteView stored = Take(items.size() * sizeof(T)); !stored.empty())
            std::memcpy(static_cast<void*>(items.data()), stored.data(), stored.size());
        return items;
    }
    ByteView ReadBytes() { return Take(ReadCount()); }
    std::string ReadText() { return std::string(AsText(ReadBytes())); }

    ByteView Take(std::size_t size) {
        if (size > mRest.size())
            throw FormatError("cut short");
        const ByteView taken = mRest.first(size);
        mRest = mRest.subspan(size);
        return taken;
    }
    void ExpectEnd() const {
        if (!mRest.empty())
            throw FormatError("bytes left over");
    }

private:
    ByteView mRest;
};

} // namespace soma
