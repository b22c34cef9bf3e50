/*
 * Pins the stored format byte by byte, with input and output written as hex text. Most tests
 * decode a value and encode it again, which shows both what is accepted and which form is written
 * back. Refusals go through ErrorReading, which turns a FormatError into its message so that it
 * can be compared. The later tests cover what saves rely on: surplus elements, nil against empty,
 * repeated keys and short byte lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "formats/SaveDocument.h"
#include "formats/Serializer.h"
#include "support/Hex.h"

namespace {

using namespace SharedLogic;
using namespace Testing;
using testing::HasSubstr;
using testing::StartsWith;

// Only one value has a name, so the tests can show that the others are kept as well.
enum class Colour : uint8_t { Red };

// The defaults are neither zero nor empty, so that they stand out. Elements missing from the input
// do not keep them: "91 02" reads second as nil, and "90" reads first as 0.
struct Pair {
    int32_t first = 7;
    StoredText second = "default";

    // The order here is the order of the elements in the stored array.
    static auto Members(auto& r) { return std::tie(r.first, r.second); }
};

// Input that is accepted gives "no error", which then shows up in the failed comparison.
// Exceptions other than FormatError pass through.
template <typename T>
std::string ErrorReading(const std::string& hex) {
    try {
        Serializer::Deserialize<T>(FromHex(hex));
        return "no error";
    } catch (const FormatError& error) {
        return error.what();
    }
}

TEST(MessagePack, IntegersTakeTheSmallestFormOfTheirValue) {
    // The cases sit on both sides of each limit. The value decides the form, not its C++ type: 127
    // fits in one byte and 128 needs CC, though both are int64_t. Positive values take the
    // unsigned forms, and negative ones leave the single byte after -32.
    const std::pair<int64_t, std::string> cases[] = {
        {127, "7F"},
        {128, "CC 80"},
        {255, "CC FF"},
        {256, "CD 01 00"},
        {65'535, "CD FF FF"},
        {65'536, "CE 00 01 00 00"},
        {4'294'967'295, "CE FF FF FF FF"},
        {4'294'967'296, "CF 00 00 00 01 00 00 00 00"},
        {-1, "FF"},
        {-32, "E0"},
        {-33, "D0 DF"},
        {-128, "D0 80"},
        {-129, "D1 FF 7F"},
        {-32'768, "D1 80 00"},
        {-32'769, "D2 FF FF 7F FF"},
        {-2'147'483'649, "D3 FF FF FF FF 7F FF FF FF"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(Encode(value), hex);
        EXPECT_EQ(Decode<int64_t>(hex), value);
    }
}

TEST(MessagePack, FloatsKeepTheirBitsAndAlsoReadFromIntegers) {
    EXPECT_EQ(Encode(5.0f), "CA 40 A0 00 00");
    // Compared as hex because -0.0 equals 0.0, and a comparison of numbers would miss a lost sign.
    EXPECT_EQ(Encode(-0.0f), "CA 80 00 00 00");
    // A NaN is unequal even to itself, so only its bytes can show that the payload survived.
    EXPECT_EQ(Encode(Decode<float>("CA 7F C1 23 45")), "CA 7F C1 23 45");
    EXPECT_EQ(Decode<float>("05"), 5);
    EXPECT_EQ(Decode<float>("D0 80"), -128);
    // This is 2 to the 63rd, one more than int64_t holds, so the integer has to be read as
    // unsigned.
    EXPECT_EQ(Decode<float>("CF 80 00 00 00 00 00 00 00"), 0x1p63f);
}

TEST(MessagePack, HeadersWidenAtTheirLimitsAndReadBack) {
    // Only the start of the encoding is compared with the header; the content is checked by
    // reading it all back.
    const auto expectHeader = []<typename T>(const T& value, const std::string& header) {
        const std::string hex = Encode(value);
        EXPECT_EQ(hex.substr(0, header.size()), header);
        EXPECT_TRUE(Decode<T>(hex) == value) << header;
    };
    for (const auto& [size, header] : std::map<size_t, std::string>{
             {0, "A0"}, {31, "BF"}, {32, "D9 20"}, {256, "DA 01 00"}, {65'536, "DB 00 01 00 00"}})
        expectHeader(std::string(size, 'a'), header);
    // Byte lists have no form with the size inside the first byte, so even an empty one takes two
    // bytes.
    for (const auto& [size, header] :
         std::map<size_t, std::string>{{0, "C4 00"}, {300, "C5 01 2C"}, {65'536, "C6 00 01 00 00"}})
        expectHeader(Bytes(size), header);
    for (const auto& [size, header] :
         std::map<size_t, std::string>{{15, "9F"}, {16, "DC 00 10"}, {65'536, "DD 00 01 00 00"}})
        expectHeader(std::vector<int32_t>(size), header);

    // Sixteen entries are one more than the short map header can count. The keys go in from 16
    // down to 1, so the expected start, 10 and then 0F, also shows that the order of insertion is
    // kept.
    InsertionMap<int32_t, bool> map;
    for (int32_t key = 16; key > 0; --key)
        map[key] = true;
    expectHeader(map, "DE 00 10 10 C3 0F C3");
}

TEST(MessagePack, EachTypeAcceptsOnlyItsOwnForms) {
    EXPECT_EQ(ErrorReading<Pair>("80"), "code is invalid. code:128 format:fixmap");
    EXPECT_EQ(ErrorReading<Pair>("C0"), "typecode is null, struct not supported");
    // The form alone can be refused, even when the value would fit: CF with the value 1 is no
    // int32_t, and D0 05 is no Colour.
    for (const std::string& error :
         {ErrorReading<Colour>("D0 05"), ErrorReading<Colour>("CD 00 05"), ErrorReading<Colour>("E0"),
          ErrorReading<Colour>("C0"), ErrorReading<int32_t>("CF 00 00 00 00 00 00 00 01"),
          ErrorReading<int32_t>("D3 00 00 00 00 00 00 00 01"), ErrorReading<int16_t>("D2 00 00 00 01"),
          ErrorReading<uint64_t>("FF"), ErrorReading<bool>("01"), ErrorReading<float>("CB 00 00 00 00 00 00 00 00"),
          ErrorReading<Bytes>("A1 61"), ErrorReading<std::string>("C4 00")})
        EXPECT_THAT(error, StartsWith("code is invalid"));
    // Here the form is accepted but the number is too large: CD 80 00 is 32'768, one more than
    // int16_t holds.
    for (const std::string& error :
         {ErrorReading<int16_t>("CD 80 00"), ErrorReading<int32_t>("CE 80 00 00 00"),
          ErrorReading<int64_t>("CF 80 00 00 00 00 00 00 00"), ErrorReading<Pair>("DD 80 00 00 00")})
        EXPECT_THAT(error, HasSubstr("overflow"));
    // 200 has no name in Colour and is kept all the same. A 5 in the longer form is written back
    // in the short one.
    EXPECT_EQ(Encode(Decode<Colour>("CC C8")), "CC C8");
    EXPECT_EQ(Encode(Decode<Colour>("CC 05")), "05");
}

// The first input claims 2'147'483'647 elements and holds none, so reserving room by the count
// would cost gigabytes. Plain truncation, down to empty input, gives the same message.
TEST(MessagePack, ACountBeyondTheInputIsRefusedBeforeAnythingIsAllocated) {
    for (const std::string& error :
         {ErrorReading<std::vector<Pair>>("DD 7F FF FF FF"), ErrorReading<SaveDocument>("DF 7F FF FF FF"),
          ErrorReading<Bytes>("C6 FF FF FF FF 00"), ErrorReading<std::string>("DB FF FF FF FF"),
          ErrorReading<int32_t>("CD 01"), ErrorReading<Pair>("")})
        EXPECT_EQ(error, "the input ends inside a value");
}

TEST(Serializer, SurplusElementsOfEveryKindAreSkipped) {
    // Each surplus is the third element of the first Pair. If its length were misjudged, the
    // second Pair, 91 02, would be read from the wrong place. That one lacks its second element
    // and comes back with nil, and the bytes after the list are ignored.
    for (const std::string surplus : {"C0", "E0", "A1 78", "D9 01 78", "C5 00 01 78", "C7 01 05 78", "D5 05 78 78",
                                      "CA 00 00 00 00", "CB 00 00 00 00 00 00 00 00", "D1 00 00", "CE 00 00 00 00",
                                      "82 01 92 C3 80 02 03", "DE 00 01 01 DC 00 01 01"})
        EXPECT_EQ(Encode(Decode<std::vector<Pair>>("92 DC 00 03 01 A0 " + surplus + " 91 02 FF FF")),
                  "92 92 01 A0 92 02 C0")
            << surplus;
}

TEST(Serializer, DeepNestingDoesNotOverflowTheStack) {
    Bytes bytes = FromHex("93 01 A0");
    // The third element is surplus to a Pair and consists of 999'997 arrays, each inside the one
    // before. Skipping them with one call per level could exhaust the stack.
    bytes.resize(1'000'000, 0x91);
    EXPECT_THROW(Serializer::Deserialize<Pair>(bytes), FormatError);
    // Before this byte the innermost array lacks its element, so the input is refused; with it the
    // value is whole.
    bytes.push_back(0);
    EXPECT_EQ(Serializer::Deserialize<Pair>(bytes).first, 1);
}

TEST(Serializer, NilStaysApartFromEmptyUntilAValueIsAssigned) {
    EXPECT_EQ(Encode(Decode<StoredList<StoredText>>("92 C0 A0")), "92 C0 A0");
    EXPECT_EQ(Encode(Decode<RecordMap<int32_t, Pair>>("C0")), "C0");
    // Both members are missing here, so second is nil and would be written as C0. Assigning even
    // an empty text turns it into A0.
    auto pair = Decode<Pair>("90");
    pair.second = "";
    EXPECT_EQ(Encode(pair), "92 00 A0");
}

TEST(Serializer, TheLastOfARepeatedKeyWins) {
    // Key 2 comes first with 1 and last with 9. It takes the later value but keeps its first
    // place, ahead of key 1.
    EXPECT_EQ(Encode(Decode<StoredMap<int32_t, int32_t>>("83 02 01 01 01 02 09")), "82 02 09 01 01");
}

TEST(Serializer, ShortByteListsAreStoredAsBinaryWhereverTheyAreKept) {
    // Read one after the other into the same list, which keeps up to 12 bytes in place and more apart.
    Nilable<SmallBytes> bytes;
    // The sizes cross the limit of 12 in both directions, so the list has to move out of its own
    // storage and cope with shrinking again.
    for (const size_t size : {3, 12, 13, 300, 5, 0}) {
        Bytes expected(size);
        // Counting from 1 keeps the short lists free of zeros, so stale or missing bytes would
        // show.
        for (size_t i = 0; i < size; ++i)
            expected[i] = static_cast<uint8_t>(i + 1);
        const Bytes stored = Serializer::Serialize(expected);
        MessagePackReader reader(stored);
        Serializer::Read(reader, bytes);
        EXPECT_EQ(Serializer::Serialize(bytes), stored) << size;
        EXPECT_TRUE(std::ranges::equal(bytes, expected)) << size;
    }
    // Grown again, a list holds zeros past what it held, whatever it held before.
    bytes.resize(8);
    EXPECT_EQ(Encode(bytes), "C4 08 00 00 00 00 00 00 00 00");
    EXPECT_EQ(Encode(Decode<Nilable<SmallBytes>>("C0")), "C0");
}

// Key 5 arrives in the nine-byte form and is written back as a single byte. SaveData wraps the
// same document in an array of one element. The last key, 80 00 00 00, is one more than int32_t
// holds and is refused.
TEST(SaveDocument, KeysReadFromAnyIntegerFormThatFits) {
    const SaveDocument document = DecodeSaveDocument(FromHex("81 CF 00 00 00 00 00 00 00 05 C4 01 90"));
    EXPECT_EQ(Encode(document), "81 05 C4 01 90");
    EXPECT_EQ(Encode(SaveData{document}), "91 81 05 C4 01 90");
    EXPECT_THROW(DecodeSaveDocument(FromHex("81 CE 80 00 00 00 C4 00")), FormatError);
}

}  // namespace
