/*
 * Makes and applies binary patches that rebuild new data from old data. A patch is a header and
 * three blocks: control holds number triples, diff holds bytewise differences from similar old
 * stretches, and extra holds bytes taken as they are. `Create` writes the blocks uncompressed,
 * while `Apply` also takes a form whose blocks are bzip2 streams, told apart by the signature.
 * Both sides walk the triples in the same order, each keeping a position in the old data that the
 * third number moves, so a change to the layout must be made in both.
 */
#include "core/delta/BinaryPatchUtility.h"

#include <bzlib.h>

#include <algorithm>
#include <array>

#include "core/delta/SuffixArray.h"

namespace SharedLogic {

namespace {

constexpr std::array<uint8_t, 8> PlainSignature = {0x26, 0xA5, 0xD2, 0x33, 0xFB, 0x42, 0x00, 0x00};
constexpr std::array<uint8_t, 8> CompressedSignature = {'D', 'R', 'A', 'B', 'W', 'E', 'L', 'K'};
// The 8 bytes of the signature and three 8-byte numbers: the sizes of the control block, the diff
// block and the new data.
constexpr size_t HeaderSize = 32;
constexpr size_t ChunkSize = 1 << 20;
constexpr uint64_t SignBit = uint64_t{1} << 63;

void Require(bool condition) {
    if (!condition)
        throw PatchError("Corrupt patch.");
}

void WriteInt64(Bytes& output, int64_t value) {
    // Sign and magnitude, not two's complement: -5 is stored as the byte 05, six zero bytes and
    // 80. `ReadInt64` undoes exactly this.
    const uint64_t bits = value < 0 ? static_cast<uint64_t>(-value) | SignBit : static_cast<uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8)
        output.push_back(static_cast<uint8_t>(bits >> shift));
}

/// Reads one block of a patch from its start, decompressing it on the way if need be.
class BlockReader {
public:
    BlockReader(ByteView block, bool compressed) : _rest(block), _compressed(compressed) {
        if (_compressed && BZ2_bzDecompressInit(&_stream, 0, 0) != BZ_OK)
            throw std::bad_alloc();
    }

    // A bzip2 stream owns memory that the destructor releases, and its inner state points back at
    // the stream's address, so a copy would neither decompress nor be released properly.
    BlockReader(const BlockReader&) = delete;
    BlockReader& operator=(const BlockReader&) = delete;

    ~BlockReader() {
        if (_compressed)
            BZ2_bzDecompressEnd(&_stream);
    }

    int64_t ReadInt64() {
        std::array<uint8_t, 8> bytes{};
        ReadExactly(bytes);
        uint64_t bits = 0;
        for (size_t i = 0; i < bytes.size(); ++i)
            bits |= uint64_t{bytes[i]} << (8 * i);
        // Without its top bit the value is at most 2^63 - 1, so negating it cannot overflow.
        const auto magnitude = static_cast<int64_t>(bits & ~SignBit);
        return (bits & SignBit) != 0 ? -magnitude : magnitude;
    }

    /// In chunks, so that the output grows only as far as the block really reaches.
    void AppendTo(Bytes& output, size_t count) {
        while (count > 0) {
            // A patch that claims a huge count over a short block fails after growing the output
            // by at most one chunk more than the block can fill.
            const size_t chunk = std::min(count, ChunkSize);
            output.resize(output.size() + chunk);
            ReadExactly(std::span(output).last(chunk));
            count -= chunk;
        }
    }

private:
    [[noreturn]] static void FailEnd() { throw PatchError("The patch ends too early."); }

    void ReadExactly(std::span<uint8_t> target) {
        if (_compressed)
            return Decompress(target);
        if (target.size() > _rest.size())
            FailEnd();
        std::ranges::copy(_rest.first(target.size()), target.begin());
        _rest = _rest.subspan(target.size());
    }

    void Decompress(std::span<uint8_t> target) {
        _stream.next_out = reinterpret_cast<char*>(target.data());
        _stream.avail_out = static_cast<unsigned>(target.size());
        while (_stream.avail_out > 0) {
            // Refilled only when bzip2 has used up the last piece. Input left over stays in
            // `_stream` for the next call, so successive reads carry on through one compressed
            // stream.
            if (_stream.avail_in == 0) {
                const ByteView next = _rest.first(std::min(_rest.size(), _input.size()));
                std::ranges::copy(next, _input.begin());
                _rest = _rest.subspan(next.size());
                _stream.next_in = _input.data();
                _stream.avail_in = static_cast<unsigned>(next.size());
            }
            const int status = BZ2_bzDecompress(&_stream);
            Require(status == BZ_OK || status == BZ_STREAM_END);
            // Running out of input is an error only while output is still wanted; the last read
            // may well fill its target just as the stream ends.
            const bool exhausted = status == BZ_STREAM_END || (_stream.avail_in == 0 && _rest.empty());
            if (exhausted && _stream.avail_out > 0)
                FailEnd();
        }
    }

    ByteView _rest;
    bool _compressed;
    bz_stream _stream{};
    std::array<char, 4096> _input{};  ///< bzip2 wants its input writable
};

/// Finds stretches of the new data that nearly match the old, and writes the three blocks.
class PatchMaker {
public:
    PatchMaker(ByteView oldData, ByteView newData) : _old(oldData), _new(newData), _suffixes(oldData) {}

    Bytes Make() {
        const int64_t newSize = std::ssize(_new);
        SuffixArray::Match match;
        for (int64_t scan = 0; scan < newSize;) {
            // Look for an exact match that is clearly better than going on at the current offset.
            const int64_t offset = _oldStart - _newStart;
            // Counts the bytes of the match under test that would be equal at the current offset
            // too. The inner loop keeps it in step as the window slides: bytes entering at the far
            // end are added, and the one leaving at `scan` is taken off.
            int64_t score = 0;
            scan += match.length;
            for (int64_t scored = scan; scan < newSize; ++scan) {
                match = _suffixes.LongestMatch(_new.subspan(static_cast<size_t>(scan)));
                for (; scored < scan + match.length; ++scored)
                    score += Same(scored + offset, scored);
                // Stop either when the current offset covers the whole match, or when the match
                // beats it by more than 8 bytes. With 11 bytes already equal, a match of 20 is
                // taken and one of 19 is not.
                if ((match.length == score && score != 0) || match.length > score + 8)
                    break;
                score -= Same(scan + offset, scan);
            }
            // Equal counts mean that the current stretch runs on through this match, so nothing is
            // written and the scan skips past it. The end of the new data always closes the last
            // stretch.
            if (match.length != score || scan == newSize)
                EndStretch(scan, match.position);
        }

        Bytes patch(PlainSignature.begin(), PlainSignature.end());
        for (const int64_t size : {std::ssize(_control), std::ssize(_diff), newSize})
            WriteInt64(patch, size);
        for (const Bytes* block : {&_control, &_diff, &_extra})
            patch.insert(patch.end(), block->begin(), block->end());
        return patch;
    }

private:
    uint8_t Old(int64_t index) const { return _old[static_cast<size_t>(index)]; }
    uint8_t New(int64_t index) const { return _new[static_cast<size_t>(index)]; }

    /// 1 or 0, for counting.
    int Same(int64_t oldIndex, int64_t newIndex) const {
        // The current offset can lead past the end of the old data, where nothing counts as equal.
        // Indices never fall below 0, because backward extension is limited to `oldMatch` bytes.
        return oldIndex < std::ssize(_old) && Old(oldIndex) == New(newIndex) ? 1 : 0;
    }

    /// How far, up to `limit` bytes in `direction`, the two keep the best lead of equal over unequal bytes.
    int64_t Extension(int64_t oldIndex, int64_t newIndex, int64_t direction, int64_t limit) const {
        int64_t best = 0;
        int64_t bestLead = 0;
        int64_t lead = 0;
        for (int64_t i = 0; i < limit; ++i) {
            // Equal bytes count +1 and unequal ones -1. Two equal, one unequal and two equal give
            // 1, 2, 1, 2, 3, so all five are kept; a tie keeps the shorter length.
            lead += 2 * Same(oldIndex + i * direction, newIndex + i * direction) - 1;
            if (lead > bestLead) {
                bestLead = lead;
                best = i + 1;
            }
        }
        return best;
    }

    /// Writes the current stretch, and starts the next around the match of `newMatch` with `oldMatch`.
    void EndStretch(int64_t newMatch, int64_t oldMatch) {
        const int64_t gap = newMatch - _newStart;
        int64_t forward = Extension(_oldStart, _newStart, 1, std::min(gap, std::ssize(_old) - _oldStart));
        int64_t backward =
            newMatch < std::ssize(_new) ? Extension(oldMatch - 1, newMatch - 1, -1, std::min(gap, oldMatch)) : 0;

        // Where both extensions claim the same bytes, part them at the point that keeps the most equal ones.
        if (const int64_t overlap = forward + backward - gap; overlap > 0) {
            // With a gap of 10, forward 8 and backward 5, the overlap is 3 and forward falls to 5.
            // If the first two disputed bytes fit the old stretch better, the lengths end as 7 and
            // 3, which fill the gap exactly.
            forward -= overlap;
            int64_t kept = 0;
            int64_t bestLead = 0;
            int64_t lead = 0;
            for (int64_t i = 0; i < overlap; ++i) {
                const int64_t index = _newStart + forward + i;
                lead += Same(_oldStart + forward + i, index) - Same(oldMatch - backward + i, index);
                if (lead > bestLead) {
                    bestLead = lead;
                    kept = i + 1;
                }
            }
            forward += kept;
            backward -= kept;
        }

        // The subtraction wraps at 256, and the addition in `Apply` wraps back: new 3 minus old 5
        // is stored as 254, and 5 plus 254 gives 3 again.
        for (int64_t i = 0; i < forward; ++i)
            _diff.push_back(static_cast<uint8_t>(New(_newStart + i) - Old(_oldStart + i)));
        _extra.insert(_extra.end(), _new.begin() + _newStart + forward, _new.begin() + newMatch - backward);
        WriteInt64(_control, forward);
        WriteInt64(_control, gap - forward - backward);
        // The move is relative to the end of the old bytes just used: from start 0 with forward
        // 100, a match at 250 reaching back 10 gives 140, and the next stretch starts at 240. The
        // starts may change only after this.
        WriteInt64(_control, oldMatch - backward - (_oldStart + forward));
        _newStart = newMatch - backward;
        _oldStart = oldMatch - backward;
    }

    // Views only: the caller's data must outlive the maker.
    ByteView _old;
    ByteView _new;
    SuffixArray _suffixes;
    int64_t _oldStart = 0;  ///< of the current stretch
    int64_t _newStart = 0;
    Bytes _control;
    Bytes _diff;
    Bytes _extra;
};

}  // namespace

Bytes BinaryPatchUtility::Create(ByteView oldData, ByteView newData) {
    // `Apply` refuses a new size above the same limit, so a patch for larger data could not be
    // used.
    if (std::ssize(oldData) > MaxNewSize || std::ssize(newData) > MaxNewSize)
        throw PatchError("The data is too large to patch.");
    return PatchMaker(oldData, newData).Make();
}

Bytes BinaryPatchUtility::Apply(ByteView oldData, ByteView patch) {
    BlockReader header(patch, false);
    Bytes signature;
    header.AppendTo(signature, PlainSignature.size());
    const int64_t controlSize = header.ReadInt64();
    const int64_t diffSize = header.ReadInt64();
    const int64_t newSize = header.ReadInt64();

    const bool compressed = std::ranges::equal(signature, CompressedSignature);
    // The header must be read first: its reads throw if the patch is shorter than 32 bytes, and
    // `subspan` needs at least that many.
    const ByteView blocks = patch.subspan(HeaderSize);
    Require(compressed || std::ranges::equal(signature, PlainSignature));
    Require(controlSize >= 0 && controlSize <= std::ssize(blocks));
    // Compared with what the control block leaves, so that two huge sizes are never added up and
    // cannot overflow.
    Require(diffSize >= 0 && diffSize <= std::ssize(blocks) - controlSize);
    Require(newSize >= 0 && newSize <= MaxNewSize);

    BlockReader control(blocks.first(static_cast<size_t>(controlSize)), compressed);
    BlockReader diff(blocks.subspan(static_cast<size_t>(controlSize), static_cast<size_t>(diffSize)), compressed);
    // The extra block has no size in the header; it is whatever follows the diff block.
    BlockReader extra(blocks.subspan(static_cast<size_t>(controlSize + diffSize)), compressed);

    Bytes output;
    int64_t oldPosition = 0;
    for (int64_t steps = 0; std::ssize(output) < newSize; ++steps) {
        const int64_t add = control.ReadInt64();
        const int64_t copy = control.ReadInt64();
        const int64_t move = control.ReadInt64();
        const int64_t room = newSize - std::ssize(output);
        // A real patch never has more steps than new bytes, plus one; a compressed one could idle through millions.
        Require(steps <= newSize && oldPosition >= 0 && std::in_range<int32_t>(move));
        // Keeps the output from passing `newSize`: with 10 bytes of room and 6 to add, at most 4
        // may be copied.
        Require(add >= 0 && add <= room && copy >= 0 && copy <= room - add);

        // An index, because `AppendTo` resizes the output and may move its storage. If the old
        // position already lies past the old data, the loop's limit is negative and no old byte is
        // read.
        const size_t start = output.size();
        diff.AppendTo(output, static_cast<size_t>(add));
        // Bytes beyond the end of the old data stay as the diff block has them.
        for (int64_t i = 0; i < std::min(add, std::ssize(oldData) - oldPosition); ++i)
            output[start + static_cast<size_t>(i)] += oldData[static_cast<size_t>(oldPosition + i)];
        extra.AppendTo(output, static_cast<size_t>(copy));
        oldPosition += add + move;
    }
    return output;
}

void BinaryPatchUtility::ApplyPatchToFile(const std::filesystem::path& filePath, ByteView patch) {
    const std::optional<Bytes> oldData = Files::Read(filePath);
    if (!oldData)
        throw PatchError("There is no file " + filePath.string());
    // The whole result is built before the write starts, so a patch that `Apply` rejects leaves
    // the file as it was.
    Files::WriteDurably(filePath, Apply(*oldData, patch));
}

}  // namespace SharedLogic
