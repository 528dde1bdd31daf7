// The address book functions through the loaded library, as a client process
// meets them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <thread>
#include <vector>

#include "library_loader.h"

namespace {

namespace fs = std::filesystem;

template <typename Record>
Record Filled(uint16_t number, uint8_t pattern) {
  Record r;
  std::memset(static_cast<void*>(&r), pattern, sizeof r);
  std::memcpy(&r, &number, sizeof number);  // every kind with a number has it first
  return r;
}

// One row per kind: the four functions of the kind, type-erased.
struct KindApi {
  const char* name;
  size_t size;
  int32_t defaultLimit;
  std::function<uint32_t(void*, int32_t, const void*)> add;
  std::function<uint32_t(void*, int32_t, void*)> getAt;
  std::function<uint32_t(void*)> getCount;
  std::function<uint32_t(void*, int32_t)> setLimit;
};

// The formatter reads the stringised kind at the start of a line as a directive.
// clang-format off
#define KIND_ROW(Kind, Record, Limit)                                                                 \
  KindApi {                                                                                           \
    #Kind, sizeof(Record), Limit,                                                                     \
        [](void* b, int32_t n, const void* r) {                                                       \
          return TRELLIS_FN(ABIFData_Add_##Kind)(b, n, static_cast<const Record*>(r));                \
        },                                                                                            \
        [](void* b, int32_t i, void* r) { return TRELLIS_FN(ABIFData_GetAt_##Kind)(b, i, static_cast<Record*>(r)); }, \
        [](void* b) { return TRELLIS_FN(ABIFData_GetCount_##Kind)(b); },                              \
        [](void* b, int32_t l) { return TRELLIS_FN(ABIFData_SetLimit_##Kind)(b, l); }                 \
  }
// clang-format on

std::vector<KindApi> Kinds() {
  return {KIND_ROW(MyFax, CAbifMyFaxData, 500),
          KIND_ROW(MyFaxGroup, CAbifMyFaxGroupData, 500),
          KIND_ROW(Fax, CAbifFaxData, 200),
          KIND_ROW(FaxGroup, CAbifFaxGroupData, 6),
          KIND_ROW(EMail, CAbifEMailData, 100),
          KIND_ROW(EMailGroup, CAbifEMailGroupData, 10),
          KIND_ROW(ServerAddress, CAbifServerAddressData, 32),
          KIND_ROW(EMailSubject, CAbifEMailSubjectData, 1),
          KIND_ROW(EMailBody, CAbifEMailBodyData, 1)};
}

std::vector<unsigned char> Records(const KindApi& k, int count, uint8_t pattern) {
  std::vector<unsigned char> bytes(k.size * static_cast<size_t>(count), pattern);
  for (int i = 0; i < count; ++i) {
    const uint16_t number = static_cast<uint16_t>(i + 1);
    if (k.defaultLimit > 1) std::memcpy(bytes.data() + k.size * static_cast<size_t>(i), &number, 2);
  }
  return bytes;
}

TEST(Api, EveryBookFunctionRefusesHandlesItDidNotHandOut) {
  void* deleted = TRELLIS_FN(ABIFData_Create)();
  TRELLIS_FN(ABIFData_Delete)(deleted);
  // Pretend books: never touched by the library.
  std::vector<unsigned char> foreign(4096, 0x5A);
  const std::vector<unsigned char> untouched = foreign;
  void* bad[] = {nullptr, foreign.data(), deleted};
  for (const KindApi& k : Kinds()) {
    auto records = Records(k, 1, 0x11);
    std::vector<unsigned char> out(k.size);
    for (void* h : bad) {
      EXPECT_EQ(k.add(h, 1, records.data()), ABIF_E_HANDLE) << k.name;
      EXPECT_EQ(k.getAt(h, 0, out.data()), ABIF_E_HANDLE) << k.name;
      EXPECT_EQ(k.getCount(h), ABIF_E_HANDLE) << k.name;
      EXPECT_EQ(k.setLimit(h, 5), ABIF_E_HANDLE) << k.name;
    }
  }
  TRELLIS_FN(ABIFData_Delete)(nullptr);
  TRELLIS_FN(ABIFData_Delete)(foreign.data());
  TRELLIS_FN(ABIFData_Delete)(deleted);  // a second delete is harmless
  EXPECT_EQ(foreign, untouched);
}

TEST(Api, AddReadCountAndLimitEveryKind) {
  for (const KindApi& k : Kinds()) {
    void* book = TRELLIS_FN(ABIFData_Create)();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(k.getCount(book), 0u) << k.name;
    auto records = Records(k, k.defaultLimit + 1, 0x41);
    // Up to the default limit, then the limit code with the earlier records kept.
    EXPECT_EQ(k.add(book, k.defaultLimit + 1, records.data()), ABIF_E_LIMIT) << k.name;
    EXPECT_EQ(k.getCount(book), static_cast<uint32_t>(k.defaultLimit)) << k.name;
    // Records come back whole, bytes after their NULs included.
    std::vector<unsigned char> out(k.size);
    ASSERT_EQ(k.getAt(book, k.defaultLimit - 1, out.data()), 0u);
    EXPECT_EQ(std::memcmp(out.data(), records.data() + k.size * static_cast<size_t>(k.defaultLimit - 1), k.size), 0)
        << k.name;
    // A negative limit lifts it.
    EXPECT_EQ(k.setLimit(book, -1), 0u);
    EXPECT_EQ(k.add(book, 1, records.data()), 0u) << k.name;
    // A lowered limit keeps what is there and refuses more.
    EXPECT_EQ(k.setLimit(book, 1), 0u);
    EXPECT_EQ(k.getCount(book), static_cast<uint32_t>(k.defaultLimit + 1));
    EXPECT_EQ(k.add(book, 1, records.data()), ABIF_E_LIMIT);
    TRELLIS_FN(ABIFData_Delete)(book);
  }
}

TEST(Api, GetAtChecksBufferBeforeIndex) {
  void* book = TRELLIS_FN(ABIFData_Create)();
  CAbifFaxData fax = Filled<CAbifFaxData>(1, 0);
  ASSERT_EQ(TRELLIS_FN(ABIFData_Add_Fax)(book, 1, &fax), 0u);
  CAbifFaxData out;
  EXPECT_EQ(TRELLIS_FN(ABIFData_GetAt_Fax)(book, 7, nullptr), ABIF_E_NULL);
  EXPECT_EQ(TRELLIS_FN(ABIFData_GetAt_Fax)(book, -1, &out), ABIF_E_INDEX);
  EXPECT_EQ(TRELLIS_FN(ABIFData_GetAt_Fax)(book, 1, &out), ABIF_E_INDEX);
  EXPECT_EQ(TRELLIS_FN(ABIFData_GetAt_Fax)(book, 0, &out), 0u);
  EXPECT_EQ(TRELLIS_FN(ABIFData_Add_Fax)(book, 1, nullptr), ABIF_E_NULL);
  EXPECT_EQ(TRELLIS_FN(ABIFData_Add_Fax)(book, -4, &fax), 0u);
  EXPECT_EQ(TRELLIS_FN(ABIFData_GetCount_Fax)(book), 1u);
  TRELLIS_FN(ABIFData_Delete)(book);
}

TEST(Api, SetUpFunctionsAlwaysSucceed) {
  EXPECT_EQ(TRELLIS_FN(Abif_Initialize)(1031), 0u);
  EXPECT_EQ(TRELLIS_FN(Abif_Initialize)(0), 0u);
  EXPECT_EQ(TRELLIS_FN(Abif_SetHelpFileName)(u"/usr/share/doc/roster/help.chm"), 0u);
  EXPECT_EQ(TRELLIS_FN(Abif_SetHelpFileName)(nullptr), 0u);
  EXPECT_EQ(TRELLIS_FN(Abif_SetHelpFileName)(u"DMY"), 0u);
}

TEST(Api, BooksOfManyThreadsStayApart) {
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&failures, t] {
      for (int i = 0; i < 200; ++i) {
        void* book = TRELLIS_FN(ABIFData_Create)();
        CAbifFaxData fax = Filled<CAbifFaxData>(static_cast<uint16_t>(t), 0);
        if (TRELLIS_FN(ABIFData_Add_Fax)(book, 1, &fax) != 0) ++failures;
        if (TRELLIS_FN(ABIFData_GetCount_Fax)(book) != 1) ++failures;
        TRELLIS_FN(ABIFData_Delete)(book);
        if (TRELLIS_FN(ABIFData_GetCount_Fax)(book) != ABIF_E_HANDLE) ++failures;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures.load(), 0);
}

// A copy of the library loaded under another name reads the settings file
// of that name and logs its load and unload there.
TEST(Api, CopyReadsSettingsBesideItselfAndLogsLoadAndUnload) {
  char tmpl[] = "/tmp/trellis-api-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const fs::path dir = tmpl;
  fs::copy_file(TRELLIS_LIBRARY_PATH, dir / "Lib64.so");
  std::ofstream(dir / "Lib64.INI") << "[DumpLog]\r\nLevel=4\r\nCategory=1\r\nTimeStamp=0\r\n";

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    void* h = dlopen((dir / "Lib64.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    _exit(h == nullptr ? 3 : (dlclose(h) == 0 ? 0 : 4));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  std::ifstream in(dir / "Lib64.Log", std::ios::binary);
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::regex expected(
      "\\[GEN\\] \\[INF\\] InitInstance\\(hInst=0x[0-9a-f]+, nThreadID=0x[0-9a-f]+\\)\r\n"
      "\\[GEN\\] \\[INF\\] ExitInstance\\(hInst=0x[0-9a-f]+, nThreadID=0x[0-9a-f]+\\)\r\n");
  EXPECT_TRUE(std::regex_match(log, expected)) << log;
  EXPECT_FALSE(fs::exists(dir / "libtrellis.Log"));
  fs::remove_all(dir);
}

}  // namespace
