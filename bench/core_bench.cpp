// Whole-book operations the editor waits for: sorting a full book and
// comparing two (the update check of the file and device jobs does both).
#include <benchmark/benchmark.h>

#include <random>

#include "spread.h"
#include "testing/test_records.h"
#include "trellis/core/cabif_data.h"

namespace {

using namespace trellis;

// A full book with the default limits, records in shuffled order.
CAbifData FullBook(unsigned seed) {
  CAbifData book;
  std::mt19937 rng(seed);
  std::vector<uint16_t> numbers(500);
  for (int i = 0; i < 500; ++i) numbers[static_cast<size_t>(i)] = static_cast<uint16_t>(i + 1);
  std::shuffle(numbers.begin(), numbers.end(), rng);
  for (uint16_t n : numbers) {
    auto r = testing::MyFax(n, u"Customer name " + std::u16string(1, static_cast<char16_t>(u'A' + n % 26)),
                            u"0049301234567");
    book.AddMyFax(1, &r);
    auto g = testing::MakeGroup<CAbifMyFaxGroupData>(n, u"Group", {static_cast<uint16_t>(n % 30 + 1), 3, 2, 1});
    book.AddMyFaxGroup(1, &g);
  }
  for (uint16_t n = 200; n >= 1; --n) {
    auto f = testing::Fax(n, u"Speed dial", u"0301234567");
    book.AddFax(1, &f);
  }
  for (uint16_t n = 100; n >= 1; --n) {
    auto e = testing::EMail(n, u"Mailbox", u"someone@example.com");
    book.AddEMail(1, &e);
  }
  return book;
}

void BM_SortFullBook(benchmark::State& state) {
  const CAbifData original = FullBook(1);
  for (auto _ : state) {
    state.PauseTiming();
    CAbifData book = original;
    state.ResumeTiming();
    book.Sort();
    benchmark::DoNotOptimize(book);
  }
}
BENCHMARK(BM_SortFullBook)->Apply(bench::WithSpread);

void BM_IsEqualUnsortedBooks(benchmark::State& state) {
  const CAbifData a = FullBook(1);
  const CAbifData b = FullBook(2);
  for (auto _ : state) benchmark::DoNotOptimize(a.IsEqual(b, 0xFFFFFFFFu));
}
BENCHMARK(BM_IsEqualUnsortedBooks)->Apply(bench::WithSpread);

void BM_IsEqualSortedBooks(benchmark::State& state) {
  CAbifData a = FullBook(1);
  CAbifData b = FullBook(2);
  a.Sort();
  b.Sort();
  for (auto _ : state) benchmark::DoNotOptimize(a.IsEqual(b, 0xFFFFFFFFu));
}
BENCHMARK(BM_IsEqualSortedBooks)->Apply(bench::WithSpread);

}  // namespace
