#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

namespace SharedLogic {

/// A list of bytes that is nearly always short, kept inside its holder up to `InPlace` bytes and in memory of its own
/// only beyond that. Records that hold hundreds of thousands of such lists are made and copied without allocating for
/// them. Used as a `std::vector<uint8_t>` is, and stored as one.
class SmallBytes {
public:
    static constexpr size_t InPlace = 12;

    SmallBytes() = default;
    /// That many zeros.
    explicit SmallBytes(size_t size) { resize(size); }
    SmallBytes(const SmallBytes& other) { assign(other.begin(), other.end()); }
    SmallBytes(SmallBytes&& other) noexcept
        : _beyond(std::move(other._beyond)), _size(std::exchange(other._size, 0)), _inPlace(other._inPlace) {}
    SmallBytes& operator=(const SmallBytes& other) {
        if (this != &other)
            assign(other.begin(), other.end());
        return *this;
    }
    SmallBytes& operator=(SmallBytes&& other) noexcept {
        _beyond = std::move(other._beyond);
        _size = std::exchange(other._size, 0);
        _inPlace = other._inPlace;
        return *this;
    }
    ~SmallBytes() = default;

    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    uint8_t* data() { return _beyond ? _beyond.get() : _inPlace.data(); }
    const uint8_t* data() const { return _beyond ? _beyond.get() : _inPlace.data(); }
    uint8_t* begin() { return data(); }
    uint8_t* end() { return data() + _size; }
    const uint8_t* begin() const { return data(); }
    const uint8_t* end() const { return data() + _size; }
    uint8_t& operator[](size_t index) { return data()[index]; }
    uint8_t operator[](size_t index) const { return data()[index]; }
    uint8_t& at(size_t index) { return data()[Checked(index)]; }
    uint8_t at(size_t index) const { return data()[Checked(index)]; }

    /// Bytes added are zeros.
    void resize(size_t size) {
        if (size > UINT32_MAX)
            throw std::length_error("SmallBytes::resize");
        if (size <= InPlace) {
            if (_beyond)
                std::copy_n(std::exchange(_beyond, {}).get(), size, _inPlace.begin());
            else if (size > _size)
                std::fill(_inPlace.begin() + _size, _inPlace.begin() + size, 0);
        } else if (size != _size) {
            // Value-initialised, so zeros.
            auto bytes = std::make_unique<uint8_t[]>(size);
            std::copy_n(data(), std::min<size_t>(_size, size), bytes.get());
            _beyond = std::move(bytes);
        }
        _size = static_cast<uint32_t>(size);
    }

    template <typename Iterator>
    void assign(Iterator first, Iterator last) {
        const auto size = static_cast<size_t>(std::distance(first, last));
        if (size != _size) {
            // Nothing of what it holds now is kept.
            _size = 0;
            _beyond.reset();
            resize(size);
        }
        std::copy(first, last, begin());
    }

    friend bool operator==(const SmallBytes& a, const SmallBytes& b) { return std::ranges::equal(a, b); }

private:
    size_t Checked(size_t index) const {
        if (index >= _size)
            throw std::out_of_range("SmallBytes::at");
        return index;
    }

    std::unique_ptr<uint8_t[]> _beyond;  ///< all of the bytes, once there are more than fit in place
    uint32_t _size = 0;
    std::array<uint8_t, InPlace> _inPlace{};
};

}  // namespace SharedLogic
