#pragma once

#include "formats/MessagePack.h"
#include "formats/Record.h"
#include "formats/SmallBytes.h"

#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace SharedLogic {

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

template <typename T>
concept StoredAsList = std::derived_from<T, std::vector<typename T::value_type>> && !StoredAsBytes<T>;

/// The name of a record type, without its namespace, for the log.
template <typename T>
constexpr std::string_view RecordName() {
    std::string_view name = __PRETTY_FUNCTION__;  // "... [T = A::B]" or "... [with T = A::B; ...]"
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    if (const size_t scope = name.substr(0, name.find('<')).rfind("::"); scope != std::string_view::npos)
        name.remove_prefix(scope + 2);
    return name;
}

/// What reading one module's state found missing: by kind of record and member, how often a record was stored
/// without that member (a record of fewer members, or nil), and so read it as a new record has it. A reading of the
/// same part in another save tells whether that save holds the member. Only `StateLoader` keeps one.
class ReadTally {
public:
    /// Whether a member that a new record has was read as nil or missing.
    bool FilledAny() const { return _filledAny; }
    /// Whether a record held more members than the game knows of it.
    bool HeldSurplus() const { return _surplus > 0; }

    /// Each member that this reading filled in more often than `whole` did, where `whole` read it from its save in a
    /// record of the same kind.
    std::vector<std::string> FilledWhere(const ReadTally& whole) const;
    /// Each member that this reading filled in.
    std::vector<std::string> Filled() const { return FilledWhere(nullptr); }

    /// Notes a record just read, of which `count` members were stored.
    template <typename T>
    void Note(const T& record, size_t count) {
        Kind& kind = KindOf<T>();
        ++kind.records;
        if (count > kind.absent.size())
            ++_surplus;
        size_t member = 0;
        std::apply([&](const auto&... members) { (Note(kind, member++, count, IsAbsent(members)), ...); },
                   T::Members(record));
    }

    template <typename T>
    static bool IsAbsent(const T& value) {
        if constexpr (StoredAsNilable<T>)
            return value.IsNil;
        else if constexpr (StoredAsOptional<T>)
            return !value;
        else
            return false;
    }

private:
    struct Kind {
        std::string_view name;
        size_t records = 0;
        std::vector<size_t> absent;  ///< by member: records that held it nil or not at all
        std::vector<size_t> filled;  ///< by member: records that did so where a new record has it
        std::vector<bool> kept;      ///< by member: a new record has it nil too, which is not filled in
    };

    template <typename T>
    Kind& KindOf() {
        static constexpr char tag = 0;
        if (_last.first == &tag)
            return *_last.second;
        const auto [found, added] = _kinds.try_emplace(&tag);
        Kind& kind = found->second;
        if (added) {
            kind.name = RecordName<T>();
            const T fresh{};
            std::apply([&](const auto&... members) { (kind.kept.push_back(IsAbsent(members)), ...); },
                       T::Members(fresh));
            kind.absent.assign(kind.kept.size(), 0);
            kind.filled.assign(kind.kept.size(), 0);
        }
        _last = {&tag, &kind};
        return kind;
    }

    void Note(Kind& kind, size_t member, size_t count, bool absent) {
        if (member < count && !absent)
            return;
        ++kind.absent[member];
        if (member >= count || !kind.kept[member]) {
            ++kind.filled[member];
            _filledAny = true;
        }
    }

    std::vector<std::string> FilledWhere(const ReadTally* whole) const;

    std::unordered_map<const void*, Kind> _kinds;
    std::pair<const void*, Kind*> _last{nullptr, nullptr};
    size_t _surplus = 0;
    bool _filledAny = false;
};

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

    /// Where the records that this thread reads are noted, while one is given.
    static inline thread_local ReadTally* Tally = nullptr;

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
                    writer.WriteArrayHeader(sizeof...(members));
                    (Write(writer, members), ...);
                },
                T::Members(value));
        } else if constexpr (std::same_as<T, bool>) {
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
                value.insert_or_assign(std::move(key), std::move(element));
            }
        } else {
            static_assert(StoredAsList<T>, "this type has no stored form");
            value.clear();
            for (size_t left = reader.ReadArrayHeader(); left > 0; --left)
                Read(reader, value.emplace_back());
        }
    }

private:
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
        if (Tally)
            Tally->Note(record, count);
        if constexpr (requires { record.OnAfterDeserialize(); })
            record.OnAfterDeserialize();
    }

    template <typename T>
    static void SetMissing(T& value) {
        value = T();
        if constexpr (StoredAsNilable<T>)
            value.IsNil = true;
    }
};

}  // namespace SharedLogic
