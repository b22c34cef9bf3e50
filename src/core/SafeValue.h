#pragma once

#include <array>
#include <bit>

#include "formats/Record.h"
#include "formats/SmallBytes.h"

namespace SharedLogic {

/// The bytes of one number, scattered over a slightly larger array so that the number never stands in memory as such.
/// Positions are drawn anew at every write, so equal values have unequal bytes.
struct CryptoData {
    CryptoData() = default;
    CryptoData(uint8_t size, uint8_t targetLength);

    /// Both raise `std::out_of_range` unless the store fits a value of this width: a file can hold any sizes.
    void Set(ByteView value);
    void Get(std::span<uint8_t> value) const;

    Nilable<SmallBytes> Data;   ///< bytes that Order does not name are left over from earlier values
    Nilable<SmallBytes> Order;  ///< where in Data each byte of the value stands
    int32_t Hash = 0;           ///< of Data; written, never verified

    static auto Members(auto& r) { return std::tie(r.Data, r.Order, r.Hash); }
    void OnAfterDeserialize() const;
};

/// A masked number. One that was never written reads 0. One whose stored form does not fit raises
/// `std::out_of_range` when it is read or written.
template <typename T, uint8_t StoreSize, std::endian ByteOrder>
class SafeValue {
public:
    SafeValue() = default;
    explicit SafeValue(T value) { SetValue(value); }

    T Value() const;
    void SetValue(T value);

    std::optional<CryptoData> Crypto = CryptoData(StoreSize, sizeof(T));

    static auto Members(auto& r) { return std::tie(r.Crypto); }
    /// Refuses a broken store while the save is checked rather than in the middle of play.
    void OnLoaded() const { Value(); }
};

using SafeByte = SafeValue<uint8_t, 3, std::endian::big>;
using SafeInt = SafeValue<int32_t, 9, std::endian::big>;
using SafeLong = SafeValue<int64_t, 12, std::endian::big>;
using SafeFloat = SafeValue<float, 9, std::endian::little>;

/// Holds nothing and has no stored form.
class SafeShort {};

}  // namespace SharedLogic
