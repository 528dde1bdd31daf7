// Throughput of the buffer encoding and the per-call price of its key
// schedule (521 block encryptions, paid by every Abif_Encode/Abif_Decode).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

// The low-level Blowfish interface is deprecated in OpenSSL 3 but it is the
// one that measures the cipher alone, without the EVP layer around it.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>

#include "trellis/core/cblowfish.h"
#include "trellis/trellis.h"

namespace {

const uint8_t kKey[] = {0x3C, 0xA1, 0x5E, 0x07, 0x92, 0xD4, 0x68, 0x1B,
                        0xF0, 0x2E, 0x77, 0xC9, 0x45, 0x8A, 0x13, 0xB6};

std::vector<uint8_t> Data(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 131 + 7);
  return v;
}

// The exports as the companion editor calls them: context, key schedule and
// the whole buffer, per call.
void BM_AbifEncode(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  const std::vector<uint8_t> in = Data(n);
  std::vector<uint8_t> out(n);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        Abif_Encode(kKey, sizeof(kKey), out.data(), in.data(), static_cast<uint32_t>(n)));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AbifEncode)->Arg(64 << 10)->Arg(4 << 20);

void BM_AbifDecode(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  const std::vector<uint8_t> in = Data(n);
  std::vector<uint8_t> out(n);
  for (auto _ : state) {
    Abif_Decode(kKey, sizeof(kKey), out.data(), in.data(), static_cast<uint32_t>(n));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AbifDecode)->Arg(64 << 10)->Arg(4 << 20);

// The block cipher alone, in place with a context keyed once, in both byte
// orders (little-endian for the exports, big-endian for the backup file).
void BM_EncodeKeyed(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  trellis::CBlowfish bf(state.range(1) != 0);
  bf.Initialize(kKey, sizeof(kKey));
  std::vector<uint8_t> buf = Data(n);
  for (auto _ : state) {
    benchmark::DoNotOptimize(bf.Encode(buf.data(), buf.data(), n));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_EncodeKeyed)->ArgsProduct({{64 << 10, 4 << 20}, {0, 1}})->ArgNames({"bytes", "be"});

void BM_DecodeKeyed(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  trellis::CBlowfish bf(state.range(1) != 0);
  bf.Initialize(kKey, sizeof(kKey));
  std::vector<uint8_t> buf = Data(n);
  for (auto _ : state) {
    bf.Decode(buf.data(), buf.data(), n);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_DecodeKeyed)->ArgsProduct({{64 << 10, 4 << 20}, {0, 1}})->ArgNames({"bytes", "be"});

// The fixed cost of one call: a context and its key schedule.
void BM_KeySchedule(benchmark::State& state) {
  for (auto _ : state) {
    trellis::CBlowfish bf(false);
    bf.Initialize(kKey, sizeof(kKey));
    uint32_t L = 0, R = 0;
    bf.EncryptBlock(L, R);
    benchmark::DoNotOptimize(L);
  }
}
BENCHMARK(BM_KeySchedule);

// A one-block call through the export: almost all of it is the schedule.
void BM_AbifEncodeOneBlock(benchmark::State& state) {
  const uint8_t in[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  uint8_t out[8];
  for (auto _ : state) {
    benchmark::DoNotOptimize(Abif_Encode(kKey, sizeof(kKey), out, in, sizeof(in)));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AbifEncodeOneBlock);

// Side by side in one run: Abif_Encode on a 16 MiB buffer against OpenSSL's
// Blowfish ECB on the same data and key, alternating so both meet the same
// machine load. Reports each one's MB/s and the ratio (above 1: ours is
// faster).
void BM_AbifEncodeVsOpenSsl16MiB(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const size_t n = 16u << 20;
  const std::vector<uint8_t> in = Data(n);
  std::vector<uint8_t> out(n);
  BF_KEY key;
  BF_set_key(&key, sizeof(kKey), kKey);
  double ours = 0, theirs = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(Abif_Encode(kKey, sizeof(kKey), out.data(), in.data(), static_cast<uint32_t>(n)));
    benchmark::ClobberMemory();
    const auto t1 = Clock::now();
    for (size_t i = 0; i < n; i += 8) BF_ecb_encrypt(in.data() + i, out.data() + i, &key, BF_ENCRYPT);
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    ours += std::chrono::duration<double>(t1 - t0).count();
    theirs += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  const double mb = static_cast<double>(n) * static_cast<double>(state.iterations()) / 1e6;
  state.counters["trellis_MBps"] = mb / ours;
  state.counters["openssl_MBps"] = mb / theirs;
  state.counters["ratio"] = theirs / ours;
}
BENCHMARK(BM_AbifEncodeVsOpenSsl16MiB)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
