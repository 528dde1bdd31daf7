#include "trellis/core/handle_registry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "testing/test_records.h"
#include "trellis/core/cabif_data.h"
#include "trellis/trellis.h"

namespace trellis {
namespace {

TEST(HandleRegistryTest, ABookTakenWhileHeldIsFreedByTheLastHolder) {
  void* book = ABIFData_Create();
  ASSERT_NE(book, nullptr);
  {
    CBookRef first(book);
    CBookRef second(book);
    ASSERT_TRUE(first && second);
    ABIFData_Delete(book);
    // Gone for every new call at once, still usable by the calls holding it.
    EXPECT_EQ(ABIFData_GetCount_Fax(book), ABIF_E_HANDLE);
    EXPECT_FALSE(CBookRef(book));
    const auto fax = testing::Fax(1, u"Held", u"123");
    EXPECT_EQ(first->List<CAbifFaxData>().AddRecords(1, &fax), 0u);
    EXPECT_EQ(second->List<CAbifFaxData>().GetCount(), 1);
    ABIFData_Delete(book);  // a second delete does nothing
  }
  // Freed by the second holder; under ASan a use after free or a leak shows.
  EXPECT_EQ(ABIFData_GetCount_Fax(book), ABIF_E_HANDLE);
}

TEST(HandleRegistryTest, WithBooksChecksEveryHandleInOrderBeforeRunning) {
  void* a = ABIFData_Create();
  void* b = ABIFData_Create();
  int foreign = 0;
  bool ran = false;
  auto fn = [&](CAbifData&, CAbifData&, CAbifData&) {
    ran = true;
    return 7u;
  };
  EXPECT_EQ(WithBooks(fn, a, b, a), 7u);
  EXPECT_TRUE(ran);
  ran = false;
  EXPECT_EQ(WithBooks(fn, a, static_cast<void*>(&foreign), b), ABIF_E_HANDLE);
  EXPECT_EQ(WithBooks(fn, a, b, static_cast<void*>(nullptr)), ABIF_E_HANDLE);
  EXPECT_FALSE(ran);
  ABIFData_Delete(a);
  ABIFData_Delete(b);
}

// One thread deletes a book while others keep calling on it: every call is
// answered with its result or the handle error, and nothing is touched
// after it was freed (ASan and TSan builds check the latter).
TEST(HandleRegistryTest, DeleteOnAnotherThreadWhileCallsRun) {
  constexpr int kRounds = 200;
  constexpr int kReaders = 3;
  for (int round = 0; round < kRounds; ++round) {
    void* book = ABIFData_Create();
    ASSERT_NE(book, nullptr);
    const auto fax = testing::Fax(1, u"Reader", u"0123");
    ASSERT_EQ(ABIFData_Add_Fax(book, 1, &fax), 0u);

    std::atomic<bool> go{false};
    std::atomic<int> unexpected{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < kReaders; ++r) {
      readers.emplace_back([&] {
        while (!go.load()) std::this_thread::yield();
        for (int i = 0; i < 200; ++i) {
          const uint32_t count = ABIFData_GetCount_Fax(book);
          if (count != 1 && count != ABIF_E_HANDLE) ++unexpected;
          CAbifFaxData out;
          const uint32_t rc = ABIFData_GetAt_Fax(book, 0, &out);
          if (rc != 0 && rc != ABIF_E_HANDLE) ++unexpected;
          if (count == ABIF_E_HANDLE && rc == ABIF_E_HANDLE) break;
        }
      });
    }
    std::thread deleter([&] {
      while (!go.load()) std::this_thread::yield();
      ABIFData_Delete(book);
    });
    // A second deleter: only one of the two may free the book.
    std::thread again([&] {
      while (!go.load()) std::this_thread::yield();
      ABIFData_Delete(book);
    });
    go = true;
    deleter.join();
    again.join();
    for (auto& t : readers) t.join();
    ASSERT_EQ(unexpected.load(), 0) << "round " << round;
    EXPECT_EQ(ABIFData_GetCount_Fax(book), ABIF_E_HANDLE);
  }
}

}  // namespace
}  // namespace trellis
