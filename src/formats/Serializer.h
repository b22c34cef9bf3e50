/*
 * Turns values into MessagePack and back, choosing the stored form at compile time from the type
 * alone. Serialize and Deserialize set up a writer or reader and hand it to Write or Read, which
 * call themselves for whatever a value holds. The two mirror each other branch by branch, so a
 * change to one needs its counterpart in the other. A StoredLayout may travel inside the reader or
 * writer: reading notes the member count of each record in it, and writing shortens records by it.
 */
#pragma once

#include "formats/MessagePack.h"
#include "formats/Record.h"
#include "formats/SmallBytes.h"
#include "formats/StoredLayout.h"

#include <string_view>
#include <type_traits>

namespace SharedLogic {

// A Nilable type meets this as well as the concept for the form of its base, so Write and Read
// test it in an `if` of its own before they choose a form.
template <typename T>
concept StoredAsNilable = requires(T& value) {
    value.IsNil;
};

/// `optional` and `shared_ptr`.
template <typename T>
concept StoredAsOptional = requires(T& value) {
    value.reset();
    *value;
};

template <typename T>
concept StoredAsMap = requires {
    typename T::mapped_type;
};

/// Stored as MessagePack binary.
template <typename T>
concept StoredAsBytes = std::derived_from<T, Bytes> || std::derived_from<T, SmallBytes>;

// Byte lists are left out so that they keep the binary form. A type without a `value_type` merely
// fails to match, and so reaches the `static_assert` in Write or Read.
template <typename T>
concept StoredAsList = std::derived_from<T, std::vector<typename T::value_type>> && !StoredAsBytes<T>;

/// Encodes and decodes records and everything that they hold. The form of a value follows from its type; a type that
/// has none does not compile.
class Serializer {
public:
    /// `expectedSize` is room made at once, for an encoding whose size is known nearly.
    template <typename T>
    static Bytes Serialize(const T& value, size_t expectedSize = 0) {
        MessagePackWriter writer(expectedSize);
        Write(writer, value);
        return writer.Take();
    }

    /// Reads one value from the first byte and ignores what follows it. Ask for an `optional` to accept nil.
    template <typename T>
    static T Deserialize(ByteView bytes) {
        MessagePackReader reader(bytes);
        T value{};
        Read(reader, value);
        return value;
    }

    /// The same, noting in `layout` how many members each record read holds.
    template <typename T>
    static T Deserialize(ByteView bytes, StoredLayout& layout) {
        MessagePackReader reader(bytes, layout);
        T value{};
        Read(reader, value);
        return value;
    }

    /// Writes each record with no more members than `layout` found its kind stored with.
    template <typename T>
    static Bytes Serialize(const T& value, size_t expectedSize, const StoredLayout& layout) {
        MessagePackWriter writer(expectedSize, layout);
        Write(writer, value);
        return writer.Take();
    }

    template <typename T>
    static void Write(MessagePackWriter& writer, const T& value) {
        if constexpr (StoredAsNilable<T>) {
            if (value.IsNil)
                return writer.WriteNil();
        }

        if constexpr (StoredAsOptional<T>) {
            if (value)
                Write(writer, *value);
            else
                writer.WriteNil();
        } else if constexpr (Record<T>) {
            std::apply(
                [&](const auto&... members) {
                    constexpr size_t known = sizeof...(members);
                    const size_t count = writer.Layout() ? writer.Layout()->MembersToWrite<T>(known) : known;
                    writer.WriteArrayHeader(count);
                    // The comma fold runs from left to right, so `key` is the position of each
                    // member and the first `count` are written. With a layout that found 3 of 4
                    // members, the header says 3 and the fourth is left out. Header and members
                    // must agree, or what follows is misread.
                    size_t key = 0;
                    ((key++ < count ? Write(writer, members) : void()), ...);
                },
                T::Members(value));
        } else if constexpr (std::same_as<T, bool>) {
            // `bool` also counts as an unsigned integral type, so it must be picked out before the
            // integer branches, here and in Read.
            writer.WriteBool(value);
        } else if constexpr (std::is_enum_v<T>) {
            Write(writer, static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::unsigned_integral<T>) {
            writer.WriteUnsigned(value);
        } else if constexpr (std::signed_integral<T>) {
            writer.WriteSigned(value);
        } else if constexpr (std::same_as<T, float>) {
            writer.WriteFloat(value);
        } else if constexpr (std::derived_from<T, std::string>) {
            writer.WriteString(value);
        } else if constexpr (StoredAsBytes<T>) {
            writer.WriteBytes(value);
        } else if constexpr (StoredAsMap<T>) {
            writer.WriteMapHeader(value.size());
            for (const auto& [key, element] : value) {
                Write(writer, key);
                Write(writer, element);
            }
        } else {
            static_assert(StoredAsList<T>, "this type has no stored form");
            writer.WriteArrayHeader(value.size());
            for (const auto& element : value)
                Write(writer, element);
        }
    }

    // Overwrites `value` with the next value and leaves the reader just behind it. A caller that
    // must know where that is, as DecodeSaveDocument does, passes a reader of its own. When a
    // FormatError interrupts the reading, `value` may be partly overwritten.
    template <typename T>
    static void Read(MessagePackReader& reader, T& value) {
        if constexpr (StoredAsNilable<T> || StoredAsOptional<T>) {
            if (reader.TryReadNil())
                return SetMissing(value);
        }

        if constexpr (StoredAsOptional<T>) {
            // Read into the record that is there, as into any other: it may have the room for what is read.
            if constexpr (requires { value.emplace(); }) {
                if (!value)
                    value.emplace();
            } else
                value = std::make_shared<typename T::element_type>();
            Read(reader, *value);
        } else if constexpr (Record<T>) {
            ReadRecord(reader, value);
        } else if constexpr (std::same_as<T, bool>) {
            value = reader.ReadBool();
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number = 0;
            Read(reader, number);
            value = static_cast<T>(number);
        } else if constexpr (std::unsigned_integral<T>) {
            value = static_cast<T>(reader.ReadUnsigned(sizeof(T)));
        } else if constexpr (std::signed_integral<T>) {
            value = static_cast<T>(reader.ReadSigned(sizeof(T)));
        } else if constexpr (std::same_as<T, float>) {
            value = reader.ReadFloat();
        } else if constexpr (std::derived_from<T, std::string>) {
            value = reader.ReadString();
        } else if constexpr (StoredAsBytes<T>) {
            const ByteView bytes = reader.ReadBytes();
            value.assign(bytes.begin(), bytes.end());
            if constexpr (StoredAsNilable<T>)
                value.IsNil = false;
        } else if constexpr (StoredAsMap<T>) {
            value.clear();
            for (size_t left = reader.ReadMapHeader(); left > 0; --left) {
                typename T::key_type key{};
                typename T::mapped_type element{};
                Read(reader, key);
                Read(reader, element);
                // A key that is stored twice keeps the element read last.
                value.insert_or_assign(std::move(key), std::move(element));
            }
        } else {
            static_assert(StoredAsList<T>, "this type has no stored form");
            // An `optional` that already holds a record is read in place, so its lists may still
            // have old elements, and the loop only appends.
            value.clear();
            for (size_t left = reader.ReadArrayHeader(); left > 0; --left)
                Read(reader, value.emplace_back());
        }
    }

private:
    // Matches stored members to known ones by position. Of 3 stored where 4 are known, the fourth
    // is set missing; of 5 stored, the fifth is skipped, so that the reader still ends at the next
    // value.
    template <typename T>
    static void ReadRecord(MessagePackReader& reader, T& record) {
        if (reader.TryReadNil())
            throw FormatError("typecode is null, struct not supported");
        const size_t count = reader.ReadArrayHeader();
        size_t key = 0;
        std::apply([&](auto&... members) { ((key++ < count ? Read(reader, members) : SetMissing(members)), ...); },
                   T::Members(record));
        for (; key < count; ++key)
            reader.Skip();
        if (StoredLayout* layout = reader.Layout())
            layout->Note<T>(count, std::tuple_size_v<decltype(T::Members(record))>);
        // Runs last, when the members have their values, missing ones included, and the nested
        // records that were read have run theirs.
        if constexpr (requires { record.OnAfterDeserialize(); })
            record.OnAfterDeserialize();
    }

    // Resets a member that is stored as nil or not at all. The flag is set after the assignment,
    // which would clear it. A record that is missing as a whole is only default-constructed: its
    // `OnAfterDeserialize` is not called.
    template <typename T>
    static void SetMissing(T& value) {
        value = T();
        if constexpr (StoredAsNilable<T>)
            value.IsNil = true;
    }
};

}  // namespace SharedLogic
