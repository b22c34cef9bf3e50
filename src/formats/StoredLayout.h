#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace SharedLogic {

/// How many members the records of each kind held where one reading found them stored. A reader given one notes in it
/// every record that it reads; a writer given one writes each record with no more members than its kind was read with,
/// so that what was read can be written again in the layout that it was stored in.
///
/// The game writes every member of every record, and a build before it wrote fewer, for members are only ever
/// appended: the records of one kind that one state holds all have the same number of members. It refers to nothing
/// but the game's types, and may be copied and kept.
class StoredLayout {
public:
    /// A kind of record whose records were stored with fewer members than the game knows of it.
    struct Shorter {
        const std::type_info* kind = nullptr;
        size_t stored = 0;  ///< members that its records held
        size_t known = 0;   ///< members that the game knows of it
        size_t records = 0;

        /// "members 3 to 4 of 4 of GameItemsStack, in 2 records"
        std::string Describe() const;
    };

    template <typename T>
    void Note(size_t stored, size_t known) {
        Note(typeid(T), stored, known);
    }

    /// Members to write of a record of this kind, of the `known` that it has.
    template <typename T>
    size_t MembersToWrite(size_t known) const {
        const Kind* kind = Find(typeid(T));
        return kind && !kind->mixed && kind->stored < known ? kind->stored : known;
    }

    /// Whether every record read held every member that the game knows of its kind, and no more.
    bool Current() const;
    /// The kinds whose records held fewer members than the game knows, each in the same number.
    std::vector<Shorter> Shorters() const;
    /// How many members the records of this kind held; none when no record of it was read, or they differed.
    std::optional<size_t> StoredOf(const std::type_info& kind) const;
    /// Whether records of every kind that `other` found were read here too.
    bool Covers(const StoredLayout& other) const;

private:
    struct Kind {
        const std::type_info* type = nullptr;
        size_t known = 0;
        size_t stored = 0;
        size_t records = 0;
        bool mixed = false;  ///< its records held different numbers of members
    };

    void Note(const std::type_info& type, size_t stored, size_t known);
    const Kind* Find(const std::type_info& type) const;

    /// A state holds records of a few kinds, and most of them of one: a search from the last one found is the quickest.
    std::vector<Kind> _kinds;
    mutable size_t _last = 0;
};

}  // namespace SharedLogic
