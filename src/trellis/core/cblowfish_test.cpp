#include "trellis/core/cblowfish.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "testing/blowfish_reference.h"
#include "trellis/trellis.h"

namespace trellis {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes FromHex(const std::string& hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

// Reverses the bytes of each 4-byte half of every block: turns a big-endian
// block image into the little-endian one of the same halves.
Bytes SwapHalves(Bytes b) {
  for (size_t i = 0; i + 4 <= b.size(); i += 4) std::reverse(b.begin() + i, b.begin() + i + 4);
  return b;
}

Bytes EncodeWith(const Bytes& key, bool bigEndian, const Bytes& in) {
  CBlowfish bf(bigEndian);
  bf.Initialize(key.data(), key.size());
  Bytes out(CBlowfish::PaddedLength(in.size()));
  EXPECT_EQ(bf.Encode(in.data(), out.data(), in.size()), out.size());
  return out;
}

Bytes DecodeWith(const Bytes& key, bool bigEndian, const Bytes& in) {
  CBlowfish bf(bigEndian);
  bf.Initialize(key.data(), key.size());
  Bytes out(CBlowfish::PaddedLength(in.size()));
  bf.Decode(in.data(), out.data(), in.size());
  return out;
}

Bytes RandomBytes(std::mt19937& rng, size_t n) {
  std::uniform_int_distribution<int> byte(0, 255);
  Bytes b(n);
  for (auto& x : b) x = static_cast<uint8_t>(byte(rng));
  return b;
}

// ---- published vectors (Eric Young's set, standard big-endian Blowfish) ----

struct Vector {
  const char* key;
  const char* plain;
  const char* cipher;
};

void PrintTo(const Vector& v, std::ostream* os) { *os << v.key << "/" << v.plain; }

// The 34 ECB vectors, with 8-byte keys.
constexpr Vector kEcbVectors[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
    {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
    {"07A1133E4A0B2686", "0248D43806F67172", "1730E5778BEA1DA4"},
    {"3849674C2602319E", "51454B582DDF440A", "A25E7856CF2651EB"},
    {"04B915BA43FEB5B6", "42FD443059577FA2", "353882B109CE8F1A"},
    {"0113B970FD34F2CE", "059B5E0851CF143A", "48F4D0884C379918"},
    {"0170F175468FB5E6", "0756D8E0774761D2", "432193B78951FC98"},
    {"43297FAD38E373FE", "762514B829BF486A", "13F04154D69D1AE5"},
    {"07A7137045DA2A16", "3BDD119049372802", "2EEDDA93FFD39C79"},
    {"04689104C2FD3B2F", "26955F6835AF609A", "D887E0393C2DA6E3"},
    {"37D06BB516CB7546", "164D5E404F275232", "5F99D04F5B163969"},
    {"1F08260D1AC2465E", "6B056E18759F5CCA", "4A057A3B24D3977B"},
    {"584023641ABA6176", "004BD6EF09176062", "452031C1E4FADA8E"},
    {"025816164629B007", "480D39006EE762F2", "7555AE39F59B87BD"},
    {"49793EBC79B3258F", "437540C8698F3CFA", "53C55F9CB49FC019"},
    {"4FB05E1515AB73A7", "072D43A077075292", "7A8E7BFA937E89A3"},
    {"49E95D6D4CA229BF", "02FE55778117F12A", "CF9C5D7A4986ADB5"},
    {"018310DC409B26D6", "1D9D5C5018F728C2", "D1ABB290658BC778"},
    {"1C587F1C13924FEF", "305532286D6F295A", "55CB3774D13EF201"},
    {"0101010101010101", "0123456789ABCDEF", "FA34EC4847B268B2"},
    {"1F1F1F1F0E0E0E0E", "0123456789ABCDEF", "A790795108EA3CAE"},
    {"E0FEE0FEF1FEF1FE", "0123456789ABCDEF", "C39E072D9FAC631D"},
    {"0000000000000000", "FFFFFFFFFFFFFFFF", "014933E0CDAFF6E4"},
    {"FFFFFFFFFFFFFFFF", "0000000000000000", "F21E9A77B71C49BC"},
    {"0123456789ABCDEF", "0000000000000000", "245946885754369A"},
    {"FEDCBA9876543210", "FFFFFFFFFFFFFFFF", "6B5C5A9C5D9E0A5A"},
};

// The same set's key-schedule vectors: block FEDCBA9876543210 under the
// first 1 to 24 bytes of one key.
constexpr Vector kKeyLengthVectors[] = {
    {"F0", "FEDCBA9876543210", "F9AD597C49DB005E"},
    {"F0E1", "FEDCBA9876543210", "E91D21C1D961A6D6"},
    {"F0E1D2", "FEDCBA9876543210", "E9C2B70A1BC65CF3"},
    {"F0E1D2C3", "FEDCBA9876543210", "BE1E639408640F05"},
    {"F0E1D2C3B4", "FEDCBA9876543210", "B39E44481BDB1E6E"},
    {"F0E1D2C3B4A5", "FEDCBA9876543210", "9457AA83B1928C0D"},
    {"F0E1D2C3B4A596", "FEDCBA9876543210", "8BB77032F960629D"},
    {"F0E1D2C3B4A59687", "FEDCBA9876543210", "E87A244E2CC85E82"},
    {"F0E1D2C3B4A5968778", "FEDCBA9876543210", "15750E7A4F4EC577"},
    {"F0E1D2C3B4A596877869", "FEDCBA9876543210", "122BA70B3AB64AE0"},
    {"F0E1D2C3B4A5968778695A", "FEDCBA9876543210", "3A833C9AFFC537F6"},
    {"F0E1D2C3B4A5968778695A4B", "FEDCBA9876543210", "9409DA87A90F6BF2"},
    {"F0E1D2C3B4A5968778695A4B3C", "FEDCBA9876543210", "884F80625060B8B4"},
    {"F0E1D2C3B4A5968778695A4B3C2D", "FEDCBA9876543210", "1F85031C19E11968"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E", "FEDCBA9876543210", "79D9373A714CA34F"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F", "FEDCBA9876543210", "93142887EE3BE15C"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F00", "FEDCBA9876543210", "03429E838CE2D14B"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011", "FEDCBA9876543210", "A4299E27469FF67B"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F001122", "FEDCBA9876543210", "AFD5AED1C1BC96A8"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F00112233", "FEDCBA9876543210", "10851C0E3858DA9F"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344", "FEDCBA9876543210", "E6F51ED79B9DB21F"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F001122334455", "FEDCBA9876543210", "64A6E14AFD36B46F"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F00112233445566", "FEDCBA9876543210", "80C7D7D45A5479AD"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677", "FEDCBA9876543210", "05044B62FA52D080"},
};

class PublishedVector : public ::testing::TestWithParam<Vector> {};

TEST_P(PublishedVector, BigEndianBufferMatchesStandardBlowfish) {
  const Bytes key = FromHex(GetParam().key);
  const Bytes plain = FromHex(GetParam().plain);
  const Bytes cipher = FromHex(GetParam().cipher);
  EXPECT_EQ(EncodeWith(key, true, plain), cipher);
  EXPECT_EQ(DecodeWith(key, true, cipher), plain);
}

TEST_P(PublishedVector, BlockFunctionsWorkOnHalves) {
  const Bytes key = FromHex(GetParam().key);
  const std::string plain = GetParam().plain;
  const std::string cipher = GetParam().cipher;
  CBlowfish bf;
  bf.Initialize(key.data(), key.size());

  uint32_t L = static_cast<uint32_t>(std::stoul(plain.substr(0, 8), nullptr, 16));
  uint32_t R = static_cast<uint32_t>(std::stoul(plain.substr(8, 8), nullptr, 16));
  bf.EncryptBlock(L, R);
  EXPECT_EQ(L, std::stoul(cipher.substr(0, 8), nullptr, 16));
  EXPECT_EQ(R, std::stoul(cipher.substr(8, 8), nullptr, 16));
  bf.DecryptBlock(L, R);
  EXPECT_EQ(L, std::stoul(plain.substr(0, 8), nullptr, 16));
  EXPECT_EQ(R, std::stoul(plain.substr(8, 8), nullptr, 16));
}

// Little-endian halves are the same cipher with each half's bytes reversed
// on the way in and out.
TEST_P(PublishedVector, LittleEndianReversesEachHalf) {
  const Bytes key = FromHex(GetParam().key);
  const Bytes plain = SwapHalves(FromHex(GetParam().plain));
  const Bytes cipher = SwapHalves(FromHex(GetParam().cipher));
  EXPECT_EQ(EncodeWith(key, false, plain), cipher);
  EXPECT_EQ(DecodeWith(key, false, cipher), plain);
}

// The exported functions use little-endian halves.
TEST_P(PublishedVector, ExportsUseLittleEndianHalves) {
  const Bytes key = FromHex(GetParam().key);
  const Bytes plain = SwapHalves(FromHex(GetParam().plain));
  const Bytes cipher = SwapHalves(FromHex(GetParam().cipher));
  Bytes out(8);
  EXPECT_EQ(Abif_Encode(key.data(), static_cast<uint32_t>(key.size()), out.data(), plain.data(),
                        static_cast<uint32_t>(plain.size())),
            8u);
  EXPECT_EQ(out, cipher);
  Abif_Decode(key.data(), static_cast<uint32_t>(key.size()), out.data(), cipher.data(),
              static_cast<uint32_t>(cipher.size()));
  EXPECT_EQ(out, plain);
}

// The plain implementation the buffer coder is checked against below meets
// the same vectors.
TEST_P(PublishedVector, PlainReferenceAgrees) {
  const Bytes key = FromHex(GetParam().key);
  const Bytes plain = FromHex(GetParam().plain);
  const Bytes cipher = FromHex(GetParam().cipher);
  const testing::CReferenceBlowfish reference(key.data(), key.size(), true);
  EXPECT_EQ(reference.Encode(plain.data(), plain.size()), cipher);
  EXPECT_EQ(reference.Decode(cipher.data(), cipher.size()), plain);
}

INSTANTIATE_TEST_SUITE_P(Ecb, PublishedVector, ::testing::ValuesIn(kEcbVectors));
INSTANTIATE_TEST_SUITE_P(KeyLength, PublishedVector, ::testing::ValuesIn(kKeyLengthVectors));

// ---- padding and buffer handling ----

const Bytes kKey = {'A', 'd', 'd', 'r', 'e', 's', 's', 'B', 'o', 'o', 'k'};

struct PadCase {
  size_t length;
  size_t padded;
};

class Padding : public ::testing::TestWithParam<PadCase> {};

// Encoding writes exactly the padded length, reads no byte past the input
// (the input vector is exactly its length, which the address sanitizer
// watches), and the padding enciphered is zero bytes.
TEST_P(Padding, PadsWithZerosToWholeBlocks) {
  for (bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    std::mt19937 rng(static_cast<unsigned>(GetParam().length));
    const Bytes in = RandomBytes(rng, GetParam().length);

    CBlowfish bf(bigEndian);
    bf.Initialize(kKey.data(), kKey.size());
    Bytes out(GetParam().padded + 8, 0xCC);
    EXPECT_EQ(bf.Encode(in.data(), out.data(), in.size()), GetParam().padded);
    EXPECT_TRUE(std::all_of(out.begin() + GetParam().padded, out.end(), [](uint8_t b) { return b == 0xCC; }))
        << "wrote past the padded length";

    Bytes expected = in;
    expected.resize(GetParam().padded, 0);
    Bytes back(GetParam().padded);
    bf.Decode(out.data(), back.data(), GetParam().padded);
    EXPECT_EQ(back, expected);

    // Whole blocks before a partial one are not touched by the padding.
    const size_t whole = GetParam().length / 8 * 8;
    const Bytes head = EncodeWith(kKey, bigEndian, Bytes(in.begin(), in.begin() + whole));
    EXPECT_TRUE(std::equal(head.begin(), head.end(), out.begin()));
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, Padding,
                         ::testing::Values(PadCase{1, 8}, PadCase{5, 8}, PadCase{7, 8}, PadCase{8, 8}, PadCase{9, 16},
                                           PadCase{16, 16}, PadCase{17, 24}, PadCase{23, 24}, PadCase{24, 24}),
                         [](const ::testing::TestParamInfo<PadCase>& info) {
                           return "In" + std::to_string(info.param.length);
                         });

// A 5-byte input gives the 8-byte block of the 5 bytes and three zeros; the
// decoder hands back all 8, padding included.
TEST(CBlowfishPadding, FiveBytesEncodeAsOneZeroPaddedBlock) {
  const Bytes in = {1, 2, 3, 4, 5};
  EXPECT_EQ(EncodeWith(kKey, false, in), EncodeWith(kKey, false, Bytes{1, 2, 3, 4, 5, 0, 0, 0}));
  const Bytes back = DecodeWith(kKey, false, EncodeWith(kKey, false, in));
  EXPECT_EQ(back, (Bytes{1, 2, 3, 4, 5, 0, 0, 0}));
}

TEST(CBlowfishBuffer, InPlaceEqualsSeparateOutput) {
  std::mt19937 rng(7);
  for (bool bigEndian : {false, true}) {
    for (size_t len = 1; len <= 41; ++len) {
      SCOPED_TRACE(::testing::Message() << "length " << len << (bigEndian ? " BE" : " LE"));
      const Bytes in = RandomBytes(rng, len);
      const Bytes separate = EncodeWith(kKey, bigEndian, in);

      CBlowfish bf(bigEndian);
      bf.Initialize(kKey.data(), kKey.size());
      Bytes buf = in;
      buf.resize(CBlowfish::PaddedLength(len), 0xEE);  // stale bytes where the padding goes
      EXPECT_EQ(bf.Encode(buf.data(), buf.data(), len), separate.size());
      EXPECT_EQ(buf, separate);

      bf.Decode(buf.data(), buf.data(), len);
      EXPECT_EQ(buf, DecodeWith(kKey, bigEndian, separate));
      EXPECT_TRUE(std::equal(in.begin(), in.end(), buf.begin()));
    }
  }
}

TEST(CBlowfishBuffer, ZeroLengthWritesNothing) {
  CBlowfish bf;
  bf.Initialize(kKey.data(), kKey.size());
  Bytes in = {1, 2, 3, 4, 5, 6, 7, 8};
  Bytes out(8, 0xCC);
  EXPECT_EQ(bf.Encode(in.data(), out.data(), 0), 0u);
  EXPECT_EQ(out, Bytes(8, 0xCC));
  bf.Decode(in.data(), out.data(), 0);
  EXPECT_EQ(out, Bytes(8, 0xCC));
  EXPECT_EQ(bf.Encode(nullptr, nullptr, 0), 0u);
  bf.Decode(nullptr, nullptr, 0);

  EXPECT_EQ(Abif_Encode(kKey.data(), 11, out.data(), in.data(), 0), 0u);
  Abif_Decode(kKey.data(), 11, out.data(), in.data(), 0);
  EXPECT_EQ(out, Bytes(8, 0xCC));
}

// Electronic-codebook mode: each block is enciphered on its own.
TEST(CBlowfishBuffer, BlocksAreEncipheredIndependently) {
  const Bytes block = {9, 8, 7, 6, 5, 4, 3, 2};
  Bytes twice = block;
  twice.insert(twice.end(), block.begin(), block.end());
  const Bytes out = EncodeWith(kKey, true, twice);
  EXPECT_TRUE(std::equal(out.begin(), out.begin() + 8, out.begin() + 8));
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 8), EncodeWith(kKey, true, block));
}

TEST(CBlowfishBuffer, PaddedLengthRefusesOverflow) {
  EXPECT_EQ(CBlowfish::PaddedLength(0), 0u);
  EXPECT_EQ(CBlowfish::PaddedLength(SIZE_MAX - 7), SIZE_MAX - 7);
  EXPECT_EQ(CBlowfish::PaddedLength(SIZE_MAX - 6), 0u);
  EXPECT_EQ(CBlowfish::PaddedLength(SIZE_MAX), 0u);
}

// ---- keys ----

TEST(CBlowfishKey, AcceptsShortAndLongKeys) {
  std::mt19937 rng(1);
  const Bytes data = RandomBytes(rng, 40);
  for (size_t len : {1u, 7u, 56u, 72u, 80u}) {
    SCOPED_TRACE(::testing::Message() << "key length " << len);
    const Bytes key = RandomBytes(rng, len);
    const Bytes enc = EncodeWith(key, false, data);
    EXPECT_NE(enc, data);
    EXPECT_EQ(DecodeWith(key, false, enc), data);
  }
}

// The schedule reads 72 key bytes: every one of them counts, none after.
TEST(CBlowfishKey, OnlyTheFirst72BytesCount) {
  std::mt19937 rng(2);
  const Bytes data = RandomBytes(rng, 32);
  const Bytes key80 = RandomBytes(rng, 80);
  const Bytes key72(key80.begin(), key80.begin() + CBlowfish::kMaxEffectiveKey);
  EXPECT_EQ(EncodeWith(key80, true, data), EncodeWith(key72, true, data));
  EXPECT_EQ(EncodeWith(key80, false, data), EncodeWith(key72, false, data));

  for (size_t pos : {0u, 55u, 71u}) {
    Bytes changed = key72;
    changed[pos] ^= 0x01;
    EXPECT_NE(EncodeWith(changed, true, data), EncodeWith(key72, true, data)) << "byte " << pos;
  }
}

// Key bytes are read cyclically, so a key and the same key repeated to fill
// the 72 bytes schedule alike.
TEST(CBlowfishKey, ShortKeysRepeat) {
  std::mt19937 rng(3);
  const Bytes data = RandomBytes(rng, 24);
  for (size_t len : {1u, 3u, 7u, 10u}) {
    SCOPED_TRACE(::testing::Message() << "key length " << len);
    const Bytes key = RandomBytes(rng, len);
    Bytes repeated;
    while (repeated.size() < 72) repeated.insert(repeated.end(), key.begin(), key.end());
    EXPECT_EQ(EncodeWith(key, true, data), EncodeWith(repeated, true, data));
  }
}

// A zero-length key XORs nothing into the P-array: the schedule of a single
// zero byte. The data is still enciphered and round trips.
TEST(CBlowfishKey, EmptyKeyIsScheduledLikeAZeroByte) {
  std::mt19937 rng(4);
  const Bytes data = RandomBytes(rng, 21);
  CBlowfish bf(false);
  bf.Initialize(nullptr, 0);
  Bytes out(24);
  EXPECT_EQ(bf.Encode(data.data(), out.data(), data.size()), 24u);
  EXPECT_EQ(out, EncodeWith(Bytes{0}, false, data));
  EXPECT_NE(Bytes(out.begin(), out.begin() + 21), data);

  Bytes back(24);
  bf.Decode(out.data(), back.data(), 24);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), back.begin()));
}

// Initialize starts again from the initial tables: a context keyed twice
// behaves as one keyed once with the second key.
TEST(CBlowfishKey, ReinitializeReplacesTheKey) {
  const Bytes other = {1, 2, 3};
  const Bytes data = {'r', 'o', 's', 't', 'e', 'r', '!', '!'};
  CBlowfish bf(true);
  bf.Initialize(other.data(), other.size());
  bf.Initialize(kKey.data(), kKey.size());
  Bytes out(8);
  bf.Encode(data.data(), out.data(), data.size());
  EXPECT_EQ(out, EncodeWith(kKey, true, data));
}

// ---- round trips ----

TEST(CBlowfishRoundTrip, RandomSizesKeysAndByteOrders) {
  std::mt19937 rng(20261215);
  std::uniform_int_distribution<size_t> size(0, 700);
  std::uniform_int_distribution<size_t> keySize(1, 80);
  for (int i = 0; i < 150; ++i) {
    const Bytes data = RandomBytes(rng, size(rng));
    const Bytes key = RandomBytes(rng, keySize(rng));
    SCOPED_TRACE(::testing::Message() << "data " << data.size() << " key " << key.size());
    const Bytes le = EncodeWith(key, false, data);
    const Bytes be = EncodeWith(key, true, data);
    ASSERT_EQ(le.size(), (data.size() + 7) / 8 * 8);
    if (!data.empty()) {
      EXPECT_NE(le, be);
    }

    Bytes expected = data;
    expected.resize(le.size(), 0);
    EXPECT_EQ(DecodeWith(key, false, le), expected);
    EXPECT_EQ(DecodeWith(key, true, be), expected);
  }
}

// The buffer coder works on several blocks at a time; every block must
// still be exactly the single-block cipher, in both byte orders, for
// lengths below, at and past a group of blocks, in place or not.
TEST(CBlowfishBuffer, EveryBlockIsTheSingleBlockCipher) {
  std::mt19937 rng(77);
  const Bytes key = RandomBytes(rng, 13);
  constexpr size_t kGroup = CBlowfish::kBlocksInFlight;
  for (bool bigEndian : {false, true}) {
    trellis::CBlowfish bf(bigEndian);
    bf.Initialize(key.data(), key.size());
    for (size_t blocks :
         {size_t{1}, kGroup - 1, kGroup, kGroup + 1, 2 * kGroup - 1, 2 * kGroup, 2 * kGroup + 1, 5 * kGroup + 7}) {
      const Bytes data = RandomBytes(rng, blocks * 8);
      Bytes out(data.size());
      bf.Encode(data.data(), out.data(), data.size());
      Bytes inPlace = data;
      bf.Encode(inPlace.data(), inPlace.data(), inPlace.size());
      EXPECT_EQ(inPlace, out);
      for (size_t b = 0; b < blocks; ++b) {
        auto word = [&](const uint8_t* p) {
          return bigEndian ? (uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3])
                           : (uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0]);
        };
        uint32_t L = word(&data[b * 8]), R = word(&data[b * 8 + 4]);
        bf.EncryptBlock(L, R);
        ASSERT_EQ(word(&out[b * 8]), L) << "block " << b << " of " << blocks;
        ASSERT_EQ(word(&out[b * 8 + 4]), R) << "block " << b << " of " << blocks;
      }
      Bytes back(out.size());
      bf.Decode(out.data(), back.data(), out.size());
      EXPECT_EQ(back, data);
    }
  }
}

// ---- against the plain implementation ----

struct CodedBoth {
  Bytes separate;
  Bytes inPlace;
};

// Encodes with `bf` into a separate buffer and in place; the separate
// output carries a guard after the padded length, which must stay as it
// was.
CodedBoth EncodeBothWays(const CBlowfish& bf, const Bytes& data) {
  const size_t padded = CBlowfish::PaddedLength(data.size());
  Bytes out(padded + 8, 0xA5);
  EXPECT_EQ(bf.Encode(data.data(), out.data(), data.size()), padded);
  EXPECT_EQ(Bytes(out.begin() + static_cast<std::ptrdiff_t>(padded), out.end()), Bytes(8, 0xA5));
  out.resize(padded);
  Bytes buf = data;
  buf.resize(padded, 0xEE);  // stale bytes where the padding goes
  EXPECT_EQ(bf.Encode(buf.data(), buf.data(), data.size()), padded);
  return {out, buf};
}

CodedBoth DecodeBothWays(const CBlowfish& bf, const Bytes& data) {
  Bytes out(data.size());
  bf.Decode(data.data(), out.data(), data.size());
  Bytes buf = data;
  bf.Decode(buf.data(), buf.data(), buf.size());
  return {out, buf};
}

// Every length from nothing to past three groups of blocks in flight (so
// every count of whole groups, every tail of single blocks and every partial
// last block), keys of every length from 0 to 80, both byte orders, separate
// and in-place buffers: the bytes are those of the plain cipher.
TEST(CBlowfishAgainstReference, EveryLengthAroundTheGroupsInFlight) {
  std::mt19937 rng(2027);
  const size_t groupBytes = CBlowfish::kBlocksInFlight * CBlowfish::kBlockSize;
  for (size_t len = 0; len <= 3 * groupBytes + 9; ++len) {
    const Bytes key = RandomBytes(rng, len % 81);
    const Bytes data = RandomBytes(rng, len);
    for (bool bigEndian : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "length " << len << " key " << key.size() << (bigEndian ? " BE" : " LE"));
      const testing::CReferenceBlowfish reference(key.data(), key.size(), bigEndian);
      CBlowfish bf(bigEndian);
      bf.Initialize(key.data(), key.size());

      const Bytes expected = reference.Encode(data.data(), data.size());
      const CodedBoth encoded = EncodeBothWays(bf, data);
      ASSERT_EQ(encoded.separate, expected);
      ASSERT_EQ(encoded.inPlace, expected);

      // Decoding takes whole blocks: the random bytes padded up stand for
      // any ciphertext.
      Bytes cipher = data;
      cipher.resize(CBlowfish::PaddedLength(len), 0x3C);
      const CodedBoth decoded = DecodeBothWays(bf, cipher);
      ASSERT_EQ(decoded.separate, reference.Decode(cipher.data(), cipher.size()));
      ASSERT_EQ(decoded.inPlace, decoded.separate);
    }
  }
}

// Large buffers of random lengths at every alignment of input and output:
// the coder reads and writes unaligned halves.
TEST(CBlowfishAgainstReference, LargeBuffersAtAnyAlignment) {
  std::mt19937 rng(9);
  std::uniform_int_distribution<size_t> length(1, 300000);
  for (int i = 0; i < 16; ++i) {
    const bool bigEndian = i % 2 != 0;
    const size_t len = length(rng);
    const size_t inOffset = static_cast<size_t>(i) % 8;
    const size_t outOffset = static_cast<size_t>(i * 3 + 1) % 8;
    const Bytes key = RandomBytes(rng, 1 + static_cast<size_t>(i) * 5);
    SCOPED_TRACE(::testing::Message() << "length " << len << " offsets " << inOffset << "/" << outOffset);
    const Bytes data = RandomBytes(rng, len);
    const testing::CReferenceBlowfish reference(key.data(), key.size(), bigEndian);
    CBlowfish bf(bigEndian);
    bf.Initialize(key.data(), key.size());

    Bytes in(inOffset + len);
    std::copy(data.begin(), data.end(), in.begin() + static_cast<std::ptrdiff_t>(inOffset));
    const size_t padded = CBlowfish::PaddedLength(len);
    Bytes out(outOffset + padded);
    ASSERT_EQ(bf.Encode(in.data() + inOffset, out.data() + outOffset, len), padded);
    const Bytes cipher(out.begin() + static_cast<std::ptrdiff_t>(outOffset), out.end());
    ASSERT_EQ(cipher, reference.Encode(data.data(), len));

    Bytes back(inOffset + padded);
    bf.Decode(out.data() + outOffset, back.data() + inOffset, padded);
    Bytes expected = data;
    expected.resize(padded, 0);
    ASSERT_EQ(Bytes(back.begin() + static_cast<std::ptrdiff_t>(inOffset), back.end()), expected);
  }
}

// ---- exported functions ----

// The exports are the plain cipher with little-endian halves, a fresh key
// schedule per call, around the group boundaries and beyond.
TEST(CipherExports, MatchThePlainCipherWithLittleEndianHalves) {
  std::mt19937 rng(1995);
  const size_t groupBytes = CBlowfish::kBlocksInFlight * CBlowfish::kBlockSize;
  for (size_t len :
       {size_t{1}, size_t{7}, groupBytes - 1, groupBytes, groupBytes + 1, 2 * groupBytes + 8, size_t{65536} + 3}) {
    SCOPED_TRACE(::testing::Message() << "length " << len);
    const Bytes key = RandomBytes(rng, 1 + len % 72);
    const Bytes data = RandomBytes(rng, len);
    const testing::CReferenceBlowfish reference(key.data(), key.size(), false);
    const Bytes expected = reference.Encode(data.data(), len);

    Bytes out(expected.size());
    ASSERT_EQ(
        Abif_Encode(key.data(), static_cast<uint32_t>(key.size()), out.data(), data.data(), static_cast<uint32_t>(len)),
        expected.size());
    ASSERT_EQ(out, expected);

    Bytes back(expected.size());
    Abif_Decode(key.data(), static_cast<uint32_t>(key.size()), back.data(), out.data(),
                static_cast<uint32_t>(out.size()));
    ASSERT_EQ(back, reference.Decode(out.data(), out.size()));
  }
}

TEST(CipherExports, EncodeDecodeRoundTripIncludingInPlace) {
  std::mt19937 rng(5);
  const Bytes data = RandomBytes(rng, 1001);
  Bytes enc(1008, 0xCC);
  ASSERT_EQ(Abif_Encode(kKey.data(), 11, enc.data(), data.data(), 1001), 1008u);
  EXPECT_EQ(enc, EncodeWith(kKey, false, data));

  Bytes buf = enc;
  Abif_Decode(kKey.data(), 11, buf.data(), buf.data(), 1008);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), buf.begin()));
  EXPECT_EQ(Bytes(buf.begin() + 1001, buf.end()), Bytes(7, 0));

  ASSERT_EQ(Abif_Encode(kKey.data(), 11, buf.data(), buf.data(), 1001), 1008u);
  EXPECT_EQ(buf, enc);
}

TEST(CipherExports, EmptyKeyEncodesLikeAZeroByteKey) {
  const Bytes data = {'f', 'a', 'x', '0', '1', '2', '3', '4', '5', '6'};
  const uint8_t zero = 0;
  Bytes withNull(16), withPointer(16), withZero(16);
  EXPECT_EQ(Abif_Encode(nullptr, 0, withNull.data(), data.data(), 10), 16u);
  EXPECT_EQ(Abif_Encode(kKey.data(), 0, withPointer.data(), data.data(), 10), 16u);
  EXPECT_EQ(Abif_Encode(&zero, 1, withZero.data(), data.data(), 10), 16u);
  EXPECT_EQ(withNull, withZero);
  EXPECT_EQ(withPointer, withZero);

  Bytes back(16);
  Abif_Decode(nullptr, 0, back.data(), withNull.data(), 16);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), back.begin()));
}

// Unusable pointers are refused before anything is read or written.
TEST(CipherExports, NullPointersWithDataAreRefused) {
  const Bytes data(16, 0x41);
  Bytes out(16, 0xCC);
  const Bytes untouched = out;

  EXPECT_EQ(Abif_Encode(nullptr, 5, out.data(), data.data(), 16), 0u);
  EXPECT_EQ(Abif_Encode(kKey.data(), 11, nullptr, data.data(), 16), 0u);
  EXPECT_EQ(Abif_Encode(kKey.data(), 11, out.data(), nullptr, 16), 0u);
  EXPECT_EQ(out, untouched);

  Abif_Decode(nullptr, 5, out.data(), data.data(), 16);
  Abif_Decode(kKey.data(), 11, nullptr, data.data(), 16);
  Abif_Decode(kKey.data(), 11, out.data(), nullptr, 16);
  EXPECT_EQ(out, untouched);
}

// An input whose padded length does not fit the 32-bit result is refused
// without touching the buffers (they are far too small here on purpose).
TEST(CipherExports, EncodeRefusesLengthWhosePaddingOverflows) {
  Bytes small(8, 0xCC);
  EXPECT_EQ(Abif_Encode(kKey.data(), 11, small.data(), small.data(), 0xFFFFFFF9u), 0u);
  EXPECT_EQ(Abif_Encode(kKey.data(), 11, small.data(), small.data(), 0xFFFFFFFFu), 0u);
  EXPECT_EQ(small, Bytes(8, 0xCC));
}

}  // namespace
}  // namespace trellis
