// The buffer encoding as its callers meet it: Abif_Encode and Abif_Decode
// through libtrellis.so, each call paying for its own context and key
// schedule.
//
// BM_SideBySide16MiB runs ours and the peers on the same 16 MiB buffer and
// key, one after another in each round, in an order that rotates from round
// to round, so all of them meet the same machine load; it prints each one's
// median MB/s with the spread of the rounds, cycles per byte at the core
// clock measured in the same rounds, and each one's time beside ours paired
// round by round. The peers: OpenSSL's BF_ecb_encrypt, libgcrypt's Blowfish
// in ECB mode and in CTR mode (its fastest: the mode its assembly runs four
// blocks at a time in). Where the machine is x86-64 it also calls
// Abif_Encode from code built with -mavx2 that leaves the upper YMM state
// dirty, and the same after a vzeroupper.
#include <benchmark/benchmark.h>
#include <gcrypt.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// The low-level Blowfish interface is deprecated in OpenSSL 3 but it is the
// one that measures the cipher alone, without the EVP layer around it.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>

#include "spread.h"
#include "trellis/trellis.h"
#ifdef TRELLIS_BENCH_AVX_CALLER
#include "cipher_avx_caller.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;

const uint8_t kKey[] = {0x3C, 0xA1, 0x5E, 0x07, 0x92, 0xD4, 0x68, 0x1B, 0xF0, 0x2E, 0x77, 0xC9, 0x45, 0x8A, 0x13, 0xB6};

std::vector<uint8_t> Data(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 131 + 7);
  return v;
}

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The virtual machine gives no cycle counter, so the core clock is measured:
// a chain of dependent additions runs one per cycle. Zero where no such
// chain is written for the processor (cycles are then not reported).
double CoreHz() {
#if defined(__x86_64__)
  constexpr long kLoops = 100000;
  constexpr double kAddsPerLoop = 64;
  uint64_t x = 0;
  const auto t0 = Clock::now();
  for (long i = 0; i < kLoops; ++i) {
    __asm__ volatile(".rept 64\n\taddq $1, %0\n\t.endr" : "+r"(x));
  }
  const auto t1 = Clock::now();
  benchmark::DoNotOptimize(x);
  return kLoops * kAddsPerLoop / Seconds(t0, t1);
#else
  return 0;
#endif
}

struct Contender {
  std::string name;
  std::function<void()> run;
  std::vector<double> seconds;
};

class Gcrypt {
 public:
  explicit Gcrypt(int mode) {
    static const bool ready = [] {
      gcry_check_version(nullptr);
      gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
      gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
      return true;
    }();
    (void)ready;
    gcry_cipher_open(&m_h, GCRY_CIPHER_BLOWFISH, mode, 0);
    gcry_cipher_setkey(m_h, kKey, sizeof(kKey));
  }
  ~Gcrypt() { gcry_cipher_close(m_h); }
  Gcrypt(const Gcrypt&) = delete;
  Gcrypt& operator=(const Gcrypt&) = delete;

  void Encrypt(uint8_t* out, const uint8_t* in, size_t n, bool counter) {
    if (counter) {
      const uint8_t zero[8] = {};
      gcry_cipher_setctr(m_h, zero, sizeof(zero));
    }
    gcry_cipher_encrypt(m_h, out, n, in, n);
  }

 private:
  gcry_cipher_hd_t m_h = nullptr;
};

void BM_SideBySide16MiB(benchmark::State& state) {
  const size_t n = 16u << 20;
  const uint32_t n32 = static_cast<uint32_t>(n);
  const std::vector<uint8_t> in = Data(n);
  std::vector<uint8_t> out(n);
  BF_KEY bfKey;
  BF_set_key(&bfKey, sizeof(kKey), kKey);
  Gcrypt gcryptEcb(GCRY_CIPHER_MODE_ECB);
  Gcrypt gcryptCtr(GCRY_CIPHER_MODE_CTR);

  // The peers are keyed once; ours schedules the key in every call, as its
  // callers get it (about 0.1 % of a 16 MiB call).
  std::vector<Contender> all = {
      {"Abif_Encode", [&] { benchmark::DoNotOptimize(Abif_Encode(kKey, sizeof(kKey), out.data(), in.data(), n32)); }},
      {"Abif_Decode", [&] { Abif_Decode(kKey, sizeof(kKey), out.data(), in.data(), n32); }},
#ifdef TRELLIS_BENCH_AVX_CALLER
      {"Abif_Encode from AVX2 code, upper state dirty",
       [&] { benchmark::DoNotOptimize(EncodeAfterDirtyAvx(kKey, sizeof(kKey), out.data(), in.data(), n32)); }},
      {"Abif_Encode from AVX2 code after vzeroupper",
       [&] { benchmark::DoNotOptimize(EncodeAfterCleanAvx(kKey, sizeof(kKey), out.data(), in.data(), n32)); }},
#endif
      {"OpenSSL BF_ecb_encrypt",
       [&] {
         for (size_t i = 0; i < n; i += 8) BF_ecb_encrypt(in.data() + i, out.data() + i, &bfKey, BF_ENCRYPT);
       }},
      {"libgcrypt Blowfish ECB", [&] { gcryptEcb.Encrypt(out.data(), in.data(), n, false); }},
      {"libgcrypt Blowfish CTR (its fastest)", [&] { gcryptCtr.Encrypt(out.data(), in.data(), n, true); }},
  };

#ifdef TRELLIS_BENCH_AVX_CALLER
  // The call from AVX2 code must give the same bytes as the plain call.
  std::vector<uint8_t> plain(n);
  Abif_Encode(kKey, sizeof(kKey), plain.data(), in.data(), n32);
  EncodeAfterDirtyAvx(kKey, sizeof(kKey), out.data(), in.data(), n32);
  if (out != plain) {
    state.SkipWithError("Abif_Encode from AVX2 code gave other bytes");
    return;
  }
#endif

  for (Contender& c : all) c.run();  // warm-up: pages, caches, lazy binding
  std::vector<double> hz;
  size_t round = 0;
  for (auto _ : state) {
    hz.push_back(CoreHz());
    for (size_t k = 0; k < all.size(); ++k) {
      Contender& c = all[(round + k) % all.size()];
      const auto t0 = Clock::now();
      c.run();
      benchmark::ClobberMemory();
      c.seconds.push_back(Seconds(t0, Clock::now()));
    }
    ++round;
  }

  const double clock = bench::Summarize(hz).median;
  const std::vector<double>& ours = all[0].seconds;
  std::printf("\nBlowfish ECB on %zu MiB, one key, %zu interleaved rounds; core clock %.2f GHz (median)\n", n >> 20,
              round, clock / 1e9);
  std::printf("%-48s %8s %19s %8s %24s\n", "", "MB/s", "[slowest .. fastest]", "cyc/byte", "time / Abif_Encode's");
  for (const Contender& c : all) {
    const bench::CRunSummary s = bench::Summarize(c.seconds);
    std::vector<double> paired;
    for (size_t i = 0; i < c.seconds.size(); ++i) paired.push_back(c.seconds[i] / ours[i]);
    const bench::CRunSummary r = bench::Summarize(paired);
    std::printf("%-48s %8.0f [%7.0f .. %7.0f] %8.2f %8.2f [%5.2f .. %5.2f]\n", c.name.c_str(), n / s.median / 1e6,
                n / s.max / 1e6, n / s.min / 1e6, clock > 0 ? s.median * clock / n : 0.0, r.median, r.min, r.max);
  }
  std::fflush(stdout);

  state.counters["trellis_MBps"] = n / bench::Summarize(ours).median / 1e6;
  if (clock > 0) state.counters["trellis_cpb"] = bench::Summarize(ours).median * clock / n;
}
BENCHMARK(BM_SideBySide16MiB)->Iterations(21)->Unit(benchmark::kMillisecond);

// The exports as the companion editor calls them: context, key schedule and
// the whole buffer, per call.
void BM_AbifEncode(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  const std::vector<uint8_t> in = Data(n);
  std::vector<uint8_t> out(n);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Abif_Encode(kKey, sizeof(kKey), out.data(), in.data(), static_cast<uint32_t>(n)));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AbifEncode)->Arg(64 << 10)->Arg(4 << 20)->Apply(bench::WithSpread);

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
BENCHMARK(BM_AbifDecode)->Arg(64 << 10)->Arg(4 << 20)->Apply(bench::WithSpread);

// A one-block call: almost all of it is the key schedule every call pays
// for (521 block encryptions).
void BM_AbifEncodeOneBlock(benchmark::State& state) {
  const uint8_t in[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  uint8_t out[8];
  for (auto _ : state) {
    benchmark::DoNotOptimize(Abif_Encode(kKey, sizeof(kKey), out, in, sizeof(in)));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AbifEncodeOneBlock)->Apply(bench::WithSpread);

}  // namespace
