/*
 * Checks the binary patches and the delta file that saves rely on, from the suffix array that
 * finds matches up to whole files on disk. The helpers assemble patches by hand from a signature,
 * a header and three blocks, so Create can be compared byte for byte and Apply can be fed inputs
 * that Create would not make. Random rounds use fixed seeds and therefore repeat exactly.
 */
#include <bzlib.h>
#include <gtest/gtest.h>

#include "base/HashHelper.h"
#include "base/Rng.h"
#include "core/delta/BinaryPatchUtility.h"
#include "core/delta/SaveDeltaFile.h"
#include "core/delta/SuffixArray.h"
#include "support/Hex.h"
#include "support/TestSupport.h"

namespace {

using namespace SharedLogic;
using namespace Testing;

// A small alphabet makes repeated runs likely, which gives the match search many near and equal
// candidates.
Bytes RandomBytes(Rng& random, int size, int alphabet) {
    Bytes bytes;
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<uint8_t>(random.Range(0, alphabet)));
    return bytes;
}

Bytes Joined(std::initializer_list<Bytes> pieces) {
    Bytes all;
    for (const Bytes& piece : pieces)
        all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

// Writes each number as eight bytes, lowest first, with the sign in the top bit of the last byte
// and not as two's complement: -3 becomes 03, six zero bytes, then 80. The smallest int64 must not
// be passed, since its magnitude does not fit.
Bytes Numbers(std::initializer_list<int64_t> values) {
    Bytes bytes;
    for (const int64_t value : values) {
        for (int shift = 0; shift < 64; shift += 8)
            bytes.push_back(static_cast<uint8_t>(std::abs(value) >> shift));
        bytes.back() |= value < 0 ? 0x80 : 0;
    }
    return bytes;
}

Bytes Compressed(Bytes block) {
    // Bzip2 makes very small blocks larger, so the buffer gets room to spare and is cut to the
    // written size afterwards.
    Bytes packed(block.size() + 600);
    auto size = static_cast<unsigned>(packed.size());
    EXPECT_EQ(
        BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(packed.data()), &size, reinterpret_cast<char*>(block.data()),
                                 static_cast<unsigned>(block.size()), 9, 0, 0),
        BZ_OK);
    packed.resize(size);
    return packed;
}

const Bytes Plain = FromHex("26 A5 D2 33 FB 42 00 00");

// Lays a patch out as signature, control size, diff size and new size, then the three blocks. The
// size of the extra block is not stored; it is whatever follows the diff. For compressed blocks
// the sizes are those of the packed bytes.
Bytes Patch(const Bytes& signature, int64_t newSize, const Bytes& control, const Bytes& diff = {},
            const Bytes& extra = {}) {
    return Joined({signature, Numbers({std::ssize(control), std::ssize(diff), newSize}), control, diff, extra});
}

TEST(SuffixArray, FindsTheLongestMatchThatAFullSearchFinds) {
    Rng random(1);
    for (int round = 0; round < 200; ++round) {
        const Bytes data = RandomBytes(random, round, 1 + round % 3);
        const Bytes pattern = RandomBytes(random, 12, 1 + round % 3);
        // The expected length comes from trying every start in turn. Round 0 has no data at all,
        // so there the longest match must be 0.
        int64_t longest = 0;
        for (size_t start = 0; start < data.size(); ++start)
            longest =
                std::max(longest, std::ranges::mismatch(pattern, ByteView(data).subspan(start)).in1 - pattern.begin());
        const SuffixArray::Match match = SuffixArray(data).LongestMatch(pattern);
        ASSERT_EQ(match.length, longest);
        // Several places can share the longest length, so the position is not compared with a
        // fixed one; the bytes found there must match.
        EXPECT_TRUE(std::equal(pattern.begin(), pattern.begin() + longest, data.begin() + match.position));
    }
}

TEST(BinaryPatch, TheSimplestPatchesHaveKnownBytes) {
    const Bytes abc = FromHex("61 62 63");
    EXPECT_EQ(BinaryPatchUtility::Create(abc, {}), Patch(Plain, 0, {}));
    EXPECT_EQ(BinaryPatchUtility::Create({}, abc), Patch(Plain, 3, Numbers({0, 3, 0}), {}, abc));
    // Control numbers come in threes: bytes to add to the old data, bytes to copy from extra, and
    // how far to move in the old data afterwards. Equal inputs need three zero differences, no
    // extra bytes, and a move back by 3.
    EXPECT_EQ(BinaryPatchUtility::Create(abc, abc), Patch(Plain, 3, Numbers({3, 0, -3}), Bytes(3)));
}

TEST(BinaryPatch, RebuildsEditedDataMostlyFromTheOld) {
    Rng random(2);
    for (int round = 0; round < 90; ++round) {
        const int alphabet = std::array{2, 5, 256}[round % 3];
        const Bytes before = RandomBytes(random, 600, alphabet);
        Bytes after = before;
        std::rotate(after.begin(), after.begin() + random.Range(0, 600), after.end());
        after[random.Range(0, 600)] ^= 1;
        const Bytes inserted = RandomBytes(random, 10, alphabet);
        after.insert(after.begin() + random.Range(0, 600), inserted.begin(), inserted.end());

        const Bytes patch = BinaryPatchUtility::Create(before, after);
        ASSERT_EQ(BinaryPatchUtility::Apply(before, patch), after);
        // Bytes rebuilt from the old data leave zeros in the diff, so the count of non-zero bytes
        // measures how much the patch carries anew. It must stay below 100 for a result of 610
        // bytes.
        EXPECT_LT(std::ssize(patch) - std::ranges::count(patch, 0), 100);
    }
}

TEST(BinaryPatch, BothFormsAddCopyAndSeek) {
    // With old data 10 20 30, the first triple adds 01 FF to give 11 1F, wrapping within a byte,
    // copies AA, and steps back from place 2 to 1. The second adds 00 00 07 to 20, 30 and a place
    // past the end, which counts as zero, giving 20 30 07.
    const Bytes control = Numbers({2, 1, -1, 3, 0, 0});
    const Bytes diff = FromHex("01 FF 00 00 07");
    const Bytes extra = FromHex("AA");
    const Bytes packed =
        Patch({'D', 'R', 'A', 'B', 'W', 'E', 'L', 'K'}, 6, Compressed(control), Compressed(diff), Compressed(extra));
    for (const Bytes& patch : {Patch(Plain, 6, control, diff, extra), packed})
        EXPECT_EQ(ToHex(BinaryPatchUtility::Apply(FromHex("10 20 30"), patch)), "11 1F AA 20 30 07");
    // Dropping 30 bytes cuts into the compressed data at the end, which must raise PatchError and
    // not yield a shorter result.
    EXPECT_THROW(BinaryPatchUtility::Apply({}, ByteView(packed).first(packed.size() - 30)), PatchError);
}

TEST(BinaryPatch, RefusesPatchesThatReachOutsideTheirData) {
    const Bytes four(4);
    // Besides short headers, negative sizes and seeks outside the old data, some values test for
    // narrowing: 2^32 + 4 would turn into a fitting 4 if it were cut to 32 bits. The triple {2, 3,
    // 0} asks for five bytes where the result has four.
    const Bytes patches[] = {
        Plain,
        Patch(Bytes(8), 0, {}),
        Joined({Plain, Numbers({-1, 0, 0})}),
        Joined({Plain, Numbers({0, 1, 0})}),
        Patch(Plain, -1, {}),
        Patch(Plain, int64_t{1} << 40, Numbers({0, 4, 0}), {}, four),
        Patch(Plain, 4, Numbers({-1, 4, 0}), {}, four),
        Patch(Plain, 4, Numbers({4, -1, 0}), four),
        Patch(Plain, 4, Numbers({(int64_t{1} << 32) + 4, 0, 0}), four),
        Patch(Plain, 4, Numbers({2, 3, 0}), four, four),
        Patch(Plain, 4, Numbers({2, 0, -3, 2, 0, 0}), four),
        Patch(Plain, 4, Numbers({2, 0, int64_t{1} << 62, 2, 0, 0}), four),
        Patch(Plain, 8, Numbers({0, 8, 0}), {}, four),
    };
    for (const Bytes& patch : patches)
        EXPECT_THROW(BinaryPatchUtility::Apply(four, patch), PatchError) << ToHex(patch);
}

TEST(BinaryPatch, PatchingAFileLeavesNoOldTail) {
    const TemporaryFolder folder;
    const Bytes before = FromHex("01 02 03 04");
    Files::WriteDurably(folder.Path() / "file", before);
    // The result is one byte and the old file four, so writing over the file without shortening it
    // would leave 02 03 04 behind.
    BinaryPatchUtility::ApplyPatchToFile(folder.Path() / "file", BinaryPatchUtility::Create(before, FromHex("09")));
    EXPECT_EQ(Files::Read(folder.Path() / "file"), FromHex("09"));
}

TEST(SaveDeltaFile, ReadsItsFirstRecordAndRefusesAnAlteredOne) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "localData.d";
    const SaveDeltaFile file(path);
    EXPECT_FALSE(file.SaveDelta());

    // The two bytes after the first record are left unread and do not spoil it.
    Files::WriteDurably(path, FromHex("93 D2 FD ED A5 03 D2 A6 F0 07 9E C4 03 61 62 63 C1 C1"));
    EXPECT_EQ(file.SaveDelta().value().HashAppliedTo, HashHelper::ComputeHash(Bytes()));

    ExpectError("Save delta was modifed");
    // Just the last byte of the record differs, 64 in place of 63, and that is enough for it to be
    // refused with a logged error and no value.
    Files::WriteDurably(path, FromHex("93 D2 FD ED A5 03 D2 A6 F0 07 9E C4 03 61 62 64"));
    EXPECT_FALSE(file.SaveDelta());
}

}  // namespace
