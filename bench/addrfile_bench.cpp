// What the editor waits for when it saves and opens the PC-fax address book:
// writing a full book (500 entries, 500 groups, every text at its longest)
// and reading it back.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "trellis/addrfile/cgad_util.h"
#include "trellis/core/cabif_data.h"

namespace {

using namespace trellis;

CAbifData FullBook() {
  CAbifData book;
  for (int i = 1; i <= 500; ++i) {
    CAbifMyFaxData e{};
    SetNumber(e, static_cast<uint16_t>(i));
    SetText(TRELLIS_MUTABLE_TEXT(e, szName), std::u16string(32, u'N'));
    SetText(TRELLIS_MUTABLE_TEXT(e, szPhoneNumber), std::u16string(50, u'0'));
    SetText(TRELLIS_MUTABLE_TEXT(e, szCompanyName), std::u16string(64, u'C'));
    SetText(TRELLIS_MUTABLE_TEXT(e, szNote), std::u16string(254, u'n'));
    SetText(TRELLIS_MUTABLE_TEXT(e, szOptional), std::u16string(64, u'o'));
    book.AddMyFax(1, &e);
    CAbifMyFaxGroupData g{};
    SetNumber(g, static_cast<uint16_t>(i));
    SetText(TRELLIS_MUTABLE_TEXT(g, szName), std::u16string(32, u'G'));
    StoreField<uint16_t>(reinterpret_cast<char*>(&g) + offsetof(CAbifMyFaxGroupData, wMemberCount), 30);
    for (int m = 0; m < 30; ++m) SetMember(g, m, static_cast<uint16_t>(m * 16 + 1));
    book.AddMyFaxGroup(1, &g);
  }
  book.Sort();
  return book;
}

class CScratchFile {
 public:
  CScratchFile() {
    std::string folder = (std::filesystem::temp_directory_path() / "gad_bench_XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    m_folder = folder;
  }
  ~CScratchFile() { std::filesystem::remove_all(m_folder); }
  std::string Path() const { return (m_folder / "book.gad").string(); }

 private:
  std::filesystem::path m_folder;
};

void BM_WriteFullBook(benchmark::State& state) {
  const CAbifData book = FullBook();
  CScratchFile file;
  for (auto _ : state) {
    if (CGADUtil::Write(file.Path(), book) != 0) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(file.Path())));
}
BENCHMARK(BM_WriteFullBook)->Unit(benchmark::kMillisecond);

void BM_ReadFullBook(benchmark::State& state) {
  CScratchFile file;
  if (CGADUtil::Write(file.Path(), FullBook()) != 0) state.SkipWithError("write failed");
  CAbifData book;
  for (auto _ : state) {
    if (CGADUtil::Read(file.Path(), book) != 0) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(book);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(file.Path())));
}
BENCHMARK(BM_ReadFullBook)->Unit(benchmark::kMillisecond);

void BM_WriteAndReadBack(benchmark::State& state) {
  const CAbifData book = FullBook();
  CScratchFile file;
  CAbifData back;
  for (auto _ : state) {
    if (CGADUtil::Write(file.Path(), book) != 0 || CGADUtil::Read(file.Path(), back) != 0) {
      state.SkipWithError("round trip failed");
    }
  }
}
BENCHMARK(BM_WriteAndReadBack)->Unit(benchmark::kMillisecond);

}  // namespace
