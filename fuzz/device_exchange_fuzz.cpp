// A read of the device, an edit of what was read and the write of it, as
// `device write` and the editor make them: the library's device jobs and
// command layer (capacities, reply buffers, request builders, reply
// parsers) against the simulated device's handling of each command block
// (its state file, its checks, the faults it injects), in one process and
// with the device's state in memory. Whatever the device holds, answers or
// is told to inject:
//
// - no job crashes, hangs or leaks, and every busy spell is waited out;
// - once a job has changed the device's book, the device refuses none of
//   the job's later writes of its own accord: what it would refuse is
//   found before the first change goes out;
// - a write refused because the device changed since it was read leaves
//   the device's book as it was;
// - without faults, a write that succeeded leaves the device holding the
//   edited lists as the device form carries them (one entry per number: a
//   book may hold two, and the device keeps the one written later) and its
//   other lists as they were, and the book the job hands back is what a new
//   read finds.
//
// The write is the editor's (the edited book over the book as read) or
// the command's: `device write` reads the device again, and its plan
// (cli::PlanDeviceWrite) takes each list from the JSON or from the device,
// keeping what changed on the device since the JSON was read and refusing
// conflicts unless forced. A category changed on the device and not in the
// JSON must end as the device had it.
//
// The input: byte 0 the job's options (bit 0 the panel lock, bits 1-2 the
// password: none, the device's, a wrong one; bit 3 ask before overwriting
// a changed device, bit 4 the answer, bit 5 refuse instead; bits 6-7 the
// library's scramble key: the device's or another), byte 1 when the user
// presses Cancel (0: never) and when the device's disk fails (bits 4-7,
// 0: never), byte 2 the command's write (bit 0; bit 1 the JSON's base is
// known, bit 2 --force), byte 3 the lists the JSON holds (bit i: kLists[i]);
// then the device's state file up to a NUL; then the edits, one after the
// other: an opcode byte and its bytes (see Edit).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "device_write_plan.h"
#include "platform/clock.h"
#include "sim_protocol.h"
#include "sim_session.h"
#include "sim_state_file.h"
#include "trellis/core/cabif_data.h"
#include "trellis/device/cdevctrl.h"
#include "trellis/device/device_operations.h"
#include "trellis/device/scripted_progress.h"
#include "trellis/protocol/device_records.h"
#include "trellis/protocol/packet_io.h"

namespace {

using devicesim::DeviceState;
using trellis::CAbifData;

void Require(bool ok) {
  if (!ok) std::abort();
}

// The device's state between the calls, and what the device did with each
// command of a job.
struct CDevice {
  DeviceState state;
  int savesLeft = -1;  // saves until the device's disk fails; -1: never
  // Set when a command of the running job changed the book, and when a
  // later one was refused by the device itself after that.
  bool changed = false;
  bool refusedAfterChange = false;
};

// Whether two states hold the same book, whatever their settings and faults.
bool Same(const devicesim::Entry& a, const devicesim::Entry& b) { return a.name == b.name && a.address == b.address; }
bool Same(const devicesim::Group& a, const devicesim::Group& b) { return a.name == b.name && a.members == b.members; }
bool Same(const devicesim::Server& a, const devicesim::Server& b) {
  return a.type == b.type && a.name == b.name && a.server == b.server && a.port == b.port &&
         std::equal(std::begin(a.detail), std::end(a.detail), std::begin(b.detail));
}
template <typename Slots>
bool SameSlots(const Slots& a, const Slots& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.first == y.first && Same(x.second, y.second); });
}
bool SameBook(const DeviceState& a, const DeviceState& b) {
  return SameSlots(a.email, b.email) && SameSlots(a.emailGroup, b.emailGroup) && SameSlots(a.server, b.server) &&
         SameSlots(a.fax, b.fax) && SameSlots(a.faxGroup, b.faxGroup) && a.subject == b.subject && a.body == b.body;
}

class CMemoryStore : public devicesim::CStateStore {
 public:
  explicit CMemoryStore(CDevice& device) : m_device(device) {}
  uint32_t Open() override { return 0; }
  uint32_t Load(DeviceState* state) override {
    *state = m_device.state;
    return 0;
  }
  // Once the saves run out, the device's memory fails whenever a book is
  // stored; its fault counters still count down, so that no busy spell
  // lasts for ever.
  bool Save(const DeviceState& state) override {
    if (m_device.savesLeft == 0 && !SameBook(state, m_device.state)) return false;
    if (m_device.savesLeft > 0) --m_device.savesLeft;
    m_device.state = state;
    return true;
  }
  uint32_t Reserve() override {
    m_reserved = true;
    return 0;
  }
  void Release() override { m_reserved = false; }
  bool Reserved() const override { return m_reserved; }

 private:
  CDevice& m_device;
  bool m_reserved = false;
};

// The driver library of the simulated device, on the state in memory.
class CSimDriver : public trellis::CStiDriver {
 public:
  explicit CSimDriver(CDevice& device) : m_device(device), m_session(std::make_unique<CMemoryStore>(device)) {}
  bool Load() override { return true; }
  uint32_t StiCommand(uint32_t code, void* parameter) override {
    // Only a block that sends without a reply (a write, a deletion) may
    // change the book or be refused after a change; the others go through
    // without the copy of the device's state the checks below need.
    if (code != trellis::STI_COMMAND || static_cast<const uint8_t*>(parameter)[1] != trellis::kBlockSend) {
      return devicesim::DispatchStiCommand(m_session, code, parameter);
    }
    const DeviceState before = m_device.state;
    const devicesim::Faults& faults = before.faults;
    const uint32_t r = devicesim::DispatchStiCommand(m_session, code, parameter);
    const auto* block = static_cast<const uint8_t*>(parameter);
    const uint8_t status = block[2];
    // The device's own refusals, not those it was told to make (its memory
    // fails only when the saves run out).
    const bool injected = m_device.state.faults.statusCount != faults.statusCount ||
                          m_device.state.faults.refusePassword != faults.refusePassword ||
                          status == devicesim::kStatusStateFile;
    if (r == 0 && status != devicesim::kStatusOk && status != devicesim::kStatusBusy && !injected && m_device.changed) {
      m_device.refusedAfterChange = true;
    }
    if (!SameBook(m_device.state, before)) m_device.changed = true;
    return r;
  }
  uint32_t StiGetStatus(void* block) override { return m_session.GetStatus(static_cast<uint8_t*>(block)); }

 private:
  CDevice& m_device;
  devicesim::CSimSession m_session;
};

// Reads bytes of the edits; zeros once they run out.
class CEdits {
 public:
  explicit CEdits(std::string_view bytes) : m_bytes(bytes) {}
  bool More() const { return m_pos < m_bytes.size(); }
  uint8_t Byte() { return m_pos < m_bytes.size() ? static_cast<uint8_t>(m_bytes[m_pos++]) : 0; }
  std::string_view Take(size_t n) {
    n = std::min(n, m_bytes.size() - m_pos);
    const std::string_view part = m_bytes.substr(m_pos, n);
    m_pos += n;
    return part;
  }

 private:
  std::string_view m_bytes;
  size_t m_pos = 0;
};

template <typename Record>
void EditList(trellis::CArray2<Record>& list, CEdits& edits, uint8_t op) {
  switch (op % 3) {
    case 0: {
      // A record from the next bytes, as many as the next byte says, the
      // rest zero.
      Record r;
      std::memset(static_cast<void*>(&r), 0, sizeof r);
      const std::string_view bytes = edits.Take(std::min<size_t>(edits.Byte(), sizeof r));
      std::memcpy(static_cast<void*>(&r), bytes.data(), bytes.size());
      (void)list.AddRecords(1, &r);
      break;
    }
    case 1: {
      const uint8_t at = edits.Byte();
      if (list.GetCount() == 0) break;
      std::vector<Record> kept;
      for (int32_t i = 0; i < list.GetCount(); ++i) {
        if (i != at % list.GetCount()) kept.push_back(list.GetAt(i));
      }
      list.RemoveAll();
      for (const Record& r : kept) list.Add(r);
      break;
    }
    default: {
      const uint8_t at = edits.Byte();
      const uint16_t offset = static_cast<uint16_t>(edits.Byte() | (edits.Byte() << 8));
      const uint8_t value = edits.Byte();
      if (list.GetCount() == 0) break;
      auto* raw = reinterpret_cast<uint8_t*>(&list.ElementAt(at % list.GetCount()));
      raw[offset % sizeof(Record)] = value;
      list.m_bSorted = false;
      break;
    }
  }
}

// Between the read and the write another program changes the device, or
// the device begins to fail: its faults from here on are the write's.
void ChangeDevice(DeviceState& state, uint8_t what, uint8_t value) {
  devicesim::Faults& f = state.faults;
  switch (what % 12) {
    case 0: state.subject += "!"; break;
    case 1: state.fax[static_cast<uint16_t>(1 + value % 32)] = {"Other", "999"}; break;
    case 2:
      if (!state.email.empty()) state.email.erase(state.email.begin());
      break;
    case 3: state.faxGroup.clear(); break;
    case 4: f.busy = value % 8; break;
    case 5: f.after = value % 32, f.malformed = 1; break;
    case 6: f.after = value % 32, f.garbage = 1, f.garbageSeed = value | 1u; break;
    case 7: f.after = value % 32, f.shortReply = 1; break;
    case 8: f.after = value % 32, f.silence = 1; break;
    case 9: f.after = value % 32, f.truncate = value, f.truncateCount = 1; break;
    case 10: f.status = 0x85u | (static_cast<uint32_t>(value) << 8), f.statusCount = 1; break;
    default: f.driverResult = 0x80070020, f.driverResultCount = value % 4; break;
  }
}

// The edits: opcode % 8 picks the list (fax, fax groups, e-mail, e-mail
// groups, servers, subject, body) and opcode / 8 the edit (add, remove,
// change a byte); 7 changes the device meanwhile (ChangeDevice).
void Edit(CAbifData& book, DeviceState& device, CEdits& edits) {
  while (edits.More()) {
    const uint8_t op = edits.Byte();
    switch (op % 8) {
      case 0: EditList(book.m_Fax, edits, op / 8); break;
      case 1: EditList(book.m_FaxGroup, edits, op / 8); break;
      case 2: EditList(book.m_EMail, edits, op / 8); break;
      case 3: EditList(book.m_EMailGroup, edits, op / 8); break;
      case 4: EditList(book.m_ServerAddress, edits, op / 8); break;
      case 5: EditList(book.m_EMailSubject, edits, op / 8); break;
      case 6: EditList(book.m_EMailBody, edits, op / 8); break;
      default: {
        const uint8_t what = edits.Byte();
        ChangeDevice(device, what, edits.Byte());
        break;
      }
    }
  }
}

// A record through its device form.
template <typename Record>
Record AsSent(const Record& record) {
  CAbifData one;
  std::vector<uint8_t> bytes(trellis::DeviceRecordSize(record), 0);
  trellis::CPacketWriter writer(bytes.data(), bytes.size());
  Require(trellis::PutDeviceRecord(writer, record));
  trellis::CPacketReader reader(bytes.data(), bytes.size());
  Require(trellis::GetDeviceRecord<Record>(reader, one) == 0);
  return one.List<Record>().GetAt(0);
}

// A list as the device gives it back: one record per slot (of two with the
// same number, the later one, which is all the write sends), each through
// its device form.
template <typename Record>
void AsTheDeviceHoldsIt(const trellis::CArray2<Record>& from, CAbifData& to) {
  std::map<uint16_t, Record> slots;
  for (int32_t i = 0; i < from.GetCount(); ++i) {
    if constexpr (trellis::RecordTraits<Record>::kHasNumber) {
      slots[trellis::GetNumber(from.GetAt(i))] = from.GetAt(i);
    } else {
      to.List<Record>().Add(AsSent(from.GetAt(i)));
    }
  }
  for (const auto& [number, r] : slots) to.List<Record>().Add(AsSent(r));
}

// What the device holds after `book` was written over `prior`: the device
// always has a subject and a body, and a book without one leaves the
// device's as it was.
CAbifData AsTheDeviceHoldsIt(const CAbifData& book, const CAbifData& prior) {
  CAbifData out;
  out.ForEachList([](auto& list) { list.m_nLimit = trellis::kNoLimit; });
  AsTheDeviceHoldsIt(book.m_Fax, out);
  AsTheDeviceHoldsIt(book.m_FaxGroup, out);
  AsTheDeviceHoldsIt(book.m_EMail, out);
  AsTheDeviceHoldsIt(book.m_EMailGroup, out);
  AsTheDeviceHoldsIt(book.m_ServerAddress, out);
  if (book.m_EMailSubject.GetCount() != 0) {
    AsTheDeviceHoldsIt(book.m_EMailSubject, out);
  } else {
    out.m_EMailSubject.Append(prior.m_EMailSubject);
  }
  if (book.m_EMailBody.GetCount() != 0) {
    AsTheDeviceHoldsIt(book.m_EMailBody, out);
  } else {
    out.m_EMailBody.Append(prior.m_EMailBody);
  }
  out.Sort();
  return out;
}

bool HasFaults(const devicesim::Faults& f) {
  return f.busy || f.statusCount || f.refusePassword || f.driverResultCount || f.truncateCount || f.malformed ||
         f.garbage || f.shortReply || f.silence;
}

template <typename Slots>
void KeepWithin(Slots& slots, uint16_t capacity) {
  slots.erase(slots.upper_bound(capacity), slots.end());
}

// Bounds that keep every input quick: waits and counts a real device would
// take seconds for, capacities whose reply buffers take megabytes. And a
// device holds no slot beyond its capacity, which a state file may name.
void Bound(DeviceState& s) {
  s.writeDelayMs = 0;
  for (uint16_t& c : s.capacity) c = std::min<uint16_t>(c, 300);
  KeepWithin(s.email, s.capacity[devicesim::kEMail]);
  KeepWithin(s.emailGroup, s.capacity[devicesim::kEMailGroup]);
  KeepWithin(s.server, s.capacity[devicesim::kServer]);
  KeepWithin(s.fax, s.capacity[devicesim::kFax]);
  KeepWithin(s.faxGroup, s.capacity[devicesim::kFaxGroup]);
  devicesim::Faults& f = s.faults;
  for (uint32_t* n : {&f.busy, &f.statusCount, &f.refusePassword, &f.driverResultCount, &f.truncateCount, &f.malformed,
                      &f.garbage, &f.shortReply, &f.silence, &f.after}) {
    *n = std::min<uint32_t>(*n, 12);
  }
}

// The device's lists under the names of the command's JSON, with their
// categories.
struct CListName {
  const char* key;
  const char* category;
  uint32_t bit;
};
constexpr CListName kLists[] = {
    {"email", "email", ABIF_CAT_EMAIL},      {"email_groups", "email", ABIF_CAT_EMAIL},
    {"servers", "servers", ABIF_CAT_SERVER}, {"fax", "fax", ABIF_CAT_FAX},
    {"fax_groups", "fax", ABIF_CAT_FAX},     {"subject", "subject", ABIF_CAT_SUBJECT},
    {"body", "body", ABIF_CAT_BODY},
};

template <typename Book, typename Fn>
void WithList(Book& book, size_t list, Fn fn) {
  switch (list) {
    case 0: fn(book.m_EMail); break;
    case 1: fn(book.m_EMailGroup); break;
    case 2: fn(book.m_ServerAddress); break;
    case 3: fn(book.m_Fax); break;
    case 4: fn(book.m_FaxGroup); break;
    case 5: fn(book.m_EMailSubject); break;
    default: fn(book.m_EMailBody); break;
  }
}

void CopyList(const CAbifData& from, CAbifData& to, size_t list) {
  WithList(from, list, [&](const auto& fromList) {
    WithList(to, list, [&](auto& toList) {
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(fromList)>, std::remove_cvref_t<decltype(toList)>>) {
        toList = fromList;
      }
    });
  });
}

// What tells a category's content apart, as the command's fingerprints do:
// its records in their device form, sorted. `book` is sorted.
std::string SortedFingerprint(const CAbifData& sorted, uint32_t category) {
  std::string print;
  auto add = [&print](const auto& list) {
    std::vector<uint8_t> bytes;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
      bytes.assign(trellis::DeviceRecordSize(list.GetAt(i)), 0);
      trellis::CPacketWriter writer(bytes.data(), bytes.size());
      if (!trellis::PutDeviceRecord(writer, list.GetAt(i))) bytes.assign(1, 0xFF);
      print.append(bytes.begin(), bytes.end());
      print.push_back('|');
    }
    print.push_back('#');
  };
  for (size_t i = 0; i < std::size(kLists); ++i) {
    if (kLists[i].bit == category) WithList(sorted, i, add);
  }
  return print;
}

CAbifData Sorted(const CAbifData& book) {
  CAbifData sorted = book;
  sorted.Sort();
  return sorted;
}

// The command's write: the plan over the categories, then the merged book.
// False when the plan refuses the write.
bool PlanTheCommandsWrite(const CAbifData& json, const CAbifData* base, const CAbifData& current, uint8_t listed,
                          bool force, CAbifData& merged) {
  std::vector<cli::CategoryState> states;
  const CAbifData sortedJson = Sorted(json), sortedCurrent = Sorted(current);
  const CAbifData sortedBase = base != nullptr ? Sorted(*base) : CAbifData();
  for (const uint32_t category : trellis::kDeviceCategories) {
    cli::CategoryState state;
    for (size_t i = 0; i < std::size(kLists); ++i) {
      if (kLists[i].bit != category) continue;
      state.name = kLists[i].category;
      state.lists.push_back(kLists[i].key);
      if (listed & (1u << i)) state.listed.insert(kLists[i].key);
    }
    if (base != nullptr) state.base = SortedFingerprint(sortedBase, category);
    state.edited = SortedFingerprint(sortedJson, category);
    state.current = SortedFingerprint(sortedCurrent, category);
    states.push_back(std::move(state));
  }
  const cli::WritePlan plan = cli::PlanDeviceWrite(states, force);
  if (plan.refused) return false;
  for (size_t i = 0; i < std::size(kLists); ++i) {
    CopyList(plan.fromJson.count(kLists[i].key) != 0 ? json : current, merged, i);
  }
  return true;
}

constexpr uint32_t kAllDevice = ABIF_CAT_FAX | ABIF_CAT_EMAIL | ABIF_CAT_SERVER | ABIF_CAT_SUBJECT | ABIF_CAT_BODY;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool instant = [] {
    // Retries of a busy device wait without the time passing.
    platform::SetClockOverride({{}, [](std::chrono::milliseconds) {}});
    return true;
  }();
  (void)instant;
  if (size < 4) return 0;
  const uint8_t options = data[0];
  const uint8_t moments = data[1];
  const uint8_t command = data[2];
  const uint8_t listed = data[3];
  const std::string_view rest(reinterpret_cast<const char*>(data) + 4, size - 4);
  const size_t nul = rest.find('\0');
  const std::string_view stateText = rest.substr(0, nul);
  CEdits edits(nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1));

  CDevice device;
  device.state = devicesim::ParseState(std::string(stateText));
  Bound(device.state);
  const uint32_t key = (options & 0xC0) == 0xC0 ? device.state.scrambleKey ^ 0x01000000u : device.state.scrambleKey;
  auto makeDevice = [&device, key] {
    return std::make_unique<trellis::CDevCtrl>(std::make_unique<CSimDriver>(device), key);
  };
  const int cancelAt = moments & 0x0F;
  const bool overwrite = (options & 0x10) != 0;
  // The jobs on this thread, the user pressing Cancel at the n-th check.
  auto run = [cancelAt, overwrite](trellis::CDeviceJob& job,
                                   void (*function)(trellis::CJobProgress&, trellis::CDeviceJob&)) {
    trellis::testing::CScriptedProgress progress;
    progress.m_nCancelAtQuery = cancelAt == 0 ? -1 : cancelAt;
    progress.m_bOverwrite = overwrite;
    function(progress, job);
    return job.m_dwResult;
  };

  const bool panel = (options & 1) != 0;
  const int32_t devicePassword = panel ? device.state.panelPassword : device.state.scanFaxPassword;
  std::u16string password;
  switch ((options >> 1) & 3) {
    case 1:
      if (devicePassword >= 0) {
        const std::string digits = std::to_string(devicePassword);
        password.assign(digits.begin(), digits.end());
      }
      break;
    case 2: password = u"1"; break;
    default: break;
  }
  uint32_t jobOptions = panel ? ABIF_DEV_PANEL_LOCK : 0;
  if (options & 0x08) jobOptions |= ABIF_DEV_ASK_OVERWRITE;
  if (options & 0x20) jobOptions |= ABIF_DEV_REFUSE_OVERWRITE;
  CAbifData base;
  if (trellis::DeviceReadData(u"", base, jobOptions, password, makeDevice, run) != 0) return 0;

  CAbifData edited = base;
  Edit(edited, device.state, edits);
  Bound(device.state);
  const DeviceState bookBefore = device.state;
  const bool faultFree = !HasFaults(device.state.faults) && key == device.state.scrambleKey;

  // What the device holds now, other program's change included.
  CAbifData prior;
  const bool asTheCommand = (command & 1) != 0;
  if ((faultFree || asTheCommand) && trellis::DeviceReadData(u"", prior, jobOptions, password, makeDevice, run) != 0) {
    return 0;
  }
  // The write: the edited book over the book as read, or the command's
  // merge over the device as it is now.
  const CAbifData* writeBase = &base;
  const CAbifData* writeNew = &edited;
  CAbifData json, merged;
  if (asTheCommand) {
    for (size_t i = 0; i < std::size(kLists); ++i) {
      if (listed & (1u << i)) CopyList(edited, json, i);
    }
    if (!PlanTheCommandsWrite(json, (command & 2) ? &base : nullptr, prior, listed, (command & 4) != 0, merged)) {
      return 0;
    }
    jobOptions |= ABIF_DEV_REFUSE_OVERWRITE;
    writeBase = &prior;
    writeNew = &merged;
  }

  device.changed = false;
  device.savesLeft = (moments >> 4) == 0 ? -1 : (moments >> 4) - 1;
  CAbifData result;
  const uint32_t rc =
      trellis::DeviceUpdateData(u"", *writeBase, *writeNew, result, jobOptions, password, makeDevice, run);
  Require(!device.refusedAfterChange);
  // Cancelled by the user, or because the device changed since it was
  // read: before anything was written.
  if (rc == ABIF_E_CANCELED) Require(!device.changed && SameBook(device.state, bookBefore));
  if (rc != 0 || !faultFree || device.savesLeft != -1) return 0;

  // The device read afresh: the book the write handed back; the lists the
  // write changed hold the new records as the device form carries them,
  // the others what the device held before.
  CAbifData after;
  if (trellis::DeviceReadData(u"", after, jobOptions, password, makeDevice, run) != 0) return 0;
  Require(after.IsEqual(result, kAllDevice));
  CAbifData sortedBase = *writeBase, sortedNew = *writeNew;
  sortedBase.Sort();
  sortedNew.Sort();
  const uint32_t written = trellis::UpdateOptions(sortedBase, sortedNew, 0);
  Require(after.IsEqual(AsTheDeviceHoldsIt(sortedNew, prior), written));
  Require(after.IsEqual(prior, kAllDevice & ~written));
  // The command keeps what changed on the device since the JSON was read
  // and the JSON left as it was.
  if (asTheCommand && (command & 2)) {
    const CAbifData read = Sorted(base), beforeWrite = Sorted(prior), given = Sorted(json);
    for (const uint32_t category : trellis::kDeviceCategories) {
      const std::string was = SortedFingerprint(read, category);
      if (SortedFingerprint(beforeWrite, category) != was && SortedFingerprint(given, category) == was) {
        Require(after.IsEqual(prior, category));
      }
    }
  }
  return 0;
}
