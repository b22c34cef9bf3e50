/*
 * Masks numbers by scattering their bytes over a larger store. SafeValue turns a number into bytes
 * in a fixed order and hands them to CryptoData, which draws a new slot for each byte and notes it
 * in Order; reading follows Order back. Both ways pass CheckFits first, because a store may come
 * from a file.
 */
#include "core/SafeValue.h"

#include <algorithm>
#include <bitset>

#include "base/Global.h"
#include "base/HashHelper.h"
#include "base/Rng.h"
#include "formats/MessagePack.h"

namespace SharedLogic {

namespace {

// Shared by all holders, and apart from the game's generators so that masking a number never changes a roll.
Global<Rng> positions;

/// A position is stored in one byte.
constexpr size_t MaxPositions = 256;

[[noreturn]] void FailIndex() {
    throw std::out_of_range("Index was outside the bounds of the array.");
}

// Only the first `width` positions name the value; a longer Order is read and kept as it is.
void CheckFits(const CryptoData& store, size_t width) {
    const size_t size = store.Data.size();
    // Looks at the old positions even before a write replaces them, so writing does not mend a
    // broken store.
    if (store.Order.size() < width || size < width ||
        std::ranges::any_of(store.Order.begin(), store.Order.begin() + static_cast<std::ptrdiff_t>(width),
                            [size](uint8_t position) { return position >= size; }))
        FailIndex();
}

}  // namespace

CryptoData::CryptoData(uint8_t size, uint8_t targetLength)
    : Data(SmallBytes(size)), Order(SmallBytes(targetLength)), Hash(HashHelper::ComputeHash(Data)) {
    if (size < targetLength)
        throw std::invalid_argument("size must be great or equal targetLength");
}

void CryptoData::Set(ByteView value) {
    CheckFits(*this, value.size());
    const auto choices = static_cast<int>(std::min(Data.size(), MaxPositions));
    std::bitset<MaxPositions> taken;
    for (size_t i = 0; i < value.size(); ++i) {
        // Draws again until the slot is free, as two bytes in one slot would lose the first.
        // CheckFits has made sure that there are at least as many slots as bytes.
        do {
            Order[i] = static_cast<uint8_t>(positions->Range(0, choices));
        } while (taken[Order[i]]);
        taken.set(Order[i]);
        Data[Order[i]] = value[i];
    }
    Hash = HashHelper::ComputeHash(Data);
}

void CryptoData::Get(std::span<uint8_t> value) const {
    CheckFits(*this, value.size());
    for (size_t i = 0; i < value.size(); ++i)
        value[i] = Data[Order[i]];
}

void CryptoData::OnAfterDeserialize() const {
    // Only missing data is refused here; sizes and positions depend on the width, which CheckFits
    // knows.
    if (Data.IsNil)
        throw FormatError("a masked number has no data");
}

template <typename T, uint8_t StoreSize, std::endian ByteOrder>
T SafeValue<T, StoreSize, ByteOrder>::Value() const {
    if (!Crypto)
        FailIndex();
    std::array<uint8_t, sizeof(T)> bytes{};
    Crypto->Get(bytes);
    if constexpr (ByteOrder != std::endian::native)
        std::ranges::reverse(bytes);
    return std::bit_cast<T>(bytes);
}

template <typename T, uint8_t StoreSize, std::endian ByteOrder>
void SafeValue<T, StoreSize, ByteOrder>::SetValue(T value) {
    if (!Crypto)
        FailIndex();
    // With big-endian order the int 258 becomes 0, 0, 1, 2; if Order is then 5, 0, 7, 2, the 1
    // lands in Data[7] and the 2 in Data[2].
    auto bytes = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
    if constexpr (ByteOrder != std::endian::native)
        std::ranges::reverse(bytes);
    Crypto->Set(bytes);
}

// The member templates are defined in this source file, so a new kind of masked number needs its
// own line here to link.
template class SafeValue<uint8_t, 3, std::endian::big>;
template class SafeValue<int32_t, 9, std::endian::big>;
template class SafeValue<int64_t, 12, std::endian::big>;
template class SafeValue<float, 9, std::endian::little>;

}  // namespace SharedLogic
