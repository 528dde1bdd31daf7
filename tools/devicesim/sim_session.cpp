#include "sim_session.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "sim_bytes.h"
#include "sim_protocol.h"
#include "sim_state_file.h"

namespace devicesim {

namespace {

// Command block offsets.
constexpr size_t kKind = 1, kStatus = 2, kDetail = 3, kLength = 4, kDetail2 = 12;
constexpr size_t kBufferCount = 40, kRequestAddress = 44, kReplyAddress = 52, kReplySize = 60;
constexpr uint8_t kExchange = 0x50, kSend = 0x51;
// Requests beyond this are not from the library: the largest address book
// request is well under a megabyte.
constexpr uint32_t kMaxRequest = 16u << 20;

// Malformed block details (the request itself was not looked at).
constexpr uint8_t kBadBlockKind = 0x20, kBadBufferCount = 0x21, kBadRequestBuffer = 0x22, kBadReplyBuffer = 0x23;

void SetStatus(uint8_t* block, uint8_t status, uint8_t detail = 0, uint8_t detail2 = 0) {
  block[kStatus] = status;
  block[kDetail] = detail;
  block[kDetail2] = detail2;
}

bool MakeParentDirectories(const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string dir = path.substr(0, slash);
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

class CStateFileStore : public CStateStore {
 public:
  ~CStateFileStore() override { Release(); }

  uint32_t Open() override {
    m_statePath = StateFilePath();
    return 0;
  }
  uint32_t Load(DeviceState* state) override {
    switch (LoadState(m_statePath, state)) {
      case LoadResult::loaded:
      case LoadResult::missing: return 0;
      case LoadResult::tooLarge: return kResultFileTooLarge;
      case LoadResult::failed: break;
    }
    return kResultGeneralFailure;
  }
  bool Save(const DeviceState& state) override { return SaveState(m_statePath, state); }
  uint32_t Reserve() override {
    if (m_lockFd >= 0) return 0;
    const std::string lockPath = m_statePath + ".lock";
    if (!MakeParentDirectories(lockPath)) return kResultGeneralFailure;
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return kResultGeneralFailure;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      close(fd);
      return kResultInUse;  // another program holds the device
    }
    m_lockFd = fd;
    return 0;
  }
  void Release() override {
    if (m_lockFd >= 0) {
      flock(m_lockFd, LOCK_UN);
      close(m_lockFd);
      m_lockFd = -1;
    }
  }
  bool Reserved() const override { return m_lockFd >= 0; }

 private:
  std::string m_statePath;
  int m_lockFd = -1;
};

// The faults injected in front of a driver call, taken one at a time: first
// the driver results to return, then the busy answers. The state file keeps
// what is left.
enum class CallFault { none, driverResult, busy };

CallFault TakeCallFault(CStateStore& store, DeviceState& state) {
  Faults& f = state.faults;
  CallFault taken = CallFault::none;
  if (f.driverResultCount > 0) {
    --f.driverResultCount;
    taken = CallFault::driverResult;
  } else if (f.busy > 0) {
    --f.busy;
    taken = CallFault::busy;
  }
  if (taken != CallFault::none) store.Save(state);
  return taken;
}

// A device that has gone silent answers nothing: taken in front of Lock,
// commands and status calls once the commands of `after` were answered.
bool TakeSilence(CStateStore& store, DeviceState& state) {
  Faults& f = state.faults;
  if (f.after > 0 || f.silence == 0) return false;
  --f.silence;
  store.Save(state);
  return true;
}

// Counts a command towards `after`; true while the reply faults still wait.
bool HoldReplyFaults(CStateStore& store, DeviceState& state) {
  Faults& f = state.faults;
  if (f.after == 0) return false;
  --f.after;
  store.Save(state);
  return true;
}

// Noise in place of a reply: the same length, bytes from a xorshift
// generator whose position the state file keeps, so every run of a test
// sees the same noise.
void Garble(std::vector<uint8_t>& reply, uint32_t& seed) {
  uint32_t x = seed != 0 ? seed : 1;
  for (uint8_t& b : reply) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b = static_cast<uint8_t>(x >> 24);
  }
  seed = x;
}

}  // namespace

std::unique_ptr<CStateStore> MakeStateFileStore() { return std::make_unique<CStateFileStore>(); }

CSimSession& TheSession() {
  static CSimSession session(MakeStateFileStore());
  return session;
}

CSimSession::CSimSession(std::unique_ptr<CStateStore> store) : m_store(std::move(store)) {}

CSimSession::~CSimSession() { m_store->Release(); }

uint32_t CSimSession::Initialize(const char* deviceName) {
  std::lock_guard lock(m_mutex);
  if (deviceName == nullptr) return kResultInvalidArgument;
  if (const uint32_t rc = m_store->Open()) return rc;
  DeviceState state;
  if (const uint32_t rc = m_store->Load(&state)) return rc;
  m_open = true;
  return 0;
}

uint32_t CSimSession::Dispose() {
  std::lock_guard lock(m_mutex);
  m_store->Release();
  m_open = false;
  return 0;
}

uint32_t CSimSession::Lock() {
  std::lock_guard lock(m_mutex);
  if (!m_open) return kResultNotReady;
  DeviceState state;
  if (const uint32_t rc = m_store->Load(&state)) return rc;
  switch (TakeCallFault(*m_store, state)) {
    case CallFault::driverResult: return state.faults.driverResult;
    case CallFault::busy: return kResultBusy;
    case CallFault::none: break;
  }
  if (TakeSilence(*m_store, state)) return kResultTimeout;
  return m_store->Reserve();
}

uint32_t CSimSession::Unlock() {
  std::lock_guard lock(m_mutex);
  m_store->Release();
  return 0;
}

uint32_t CSimSession::GetStatus(uint8_t* block) {
  std::lock_guard lock(m_mutex);
  if (block == nullptr) return kResultPointer;
  uint32_t size;
  std::memcpy(&size, block, 4);
  if (size != 24) return kResultInvalidArgument;
  if (!m_open) return kResultNotReady;
  DeviceState state;
  if (const uint32_t rc = m_store->Load(&state)) return rc;
  if (TakeSilence(*m_store, state)) return kResultTimeout;
  const uint32_t status = state.deviceStatus & 0x00FFFFFF;
  std::memcpy(block + 8, &status, 4);
  return 0;
}

uint32_t CSimSession::Command(uint8_t* block) {
  std::lock_guard lock(m_mutex);
  if (block == nullptr) return kResultPointer;
  if (!m_open) return kResultNotReady;
  DeviceState state;
  if (m_store->Load(&state) != 0) {
    SetStatus(block, kStatusStateFile);
    return 0;
  }
  const bool replyFaults = !HoldReplyFaults(*m_store, state);
  if (replyFaults && TakeSilence(*m_store, state)) return kResultTimeout;
  switch (TakeCallFault(*m_store, state)) {
    case CallFault::driverResult: return state.faults.driverResult;
    case CallFault::busy: SetStatus(block, kStatusBusy); return 0;
    case CallFault::none: break;
  }
  Faults& f = state.faults;
  if (!m_store->Reserved()) {
    SetStatus(block, kStatusNotReserved);
    return 0;
  }

  const uint8_t kind = block[kKind];
  if (kind != kExchange && kind != kSend) {
    SetStatus(block, kStatusMalformed, kBadBlockKind);
    return 0;
  }
  const bool exchange = kind == kExchange;
  uint32_t buffers;
  uint64_t requestAddress, replyAddress;
  std::memcpy(&buffers, block + kBufferCount, 4);
  std::memcpy(&requestAddress, block + kRequestAddress, 8);
  std::memcpy(&replyAddress, block + kReplyAddress, 8);
  const uint32_t requestLength = Get32(block + kLength);
  const uint32_t replySize = Get32(block + kReplySize);
  if (buffers != (exchange ? 2u : 1u)) {
    SetStatus(block, kStatusMalformed, kBadBufferCount);
    return 0;
  }
  if (requestAddress == 0 || requestLength == 0 || requestLength > kMaxRequest) {
    SetStatus(block, kStatusMalformed, kBadRequestBuffer);
    return 0;
  }
  if (exchange && (replyAddress == 0 || replySize == 0)) {
    SetStatus(block, kStatusMalformed, kBadReplyBuffer);
    return 0;
  }

  const auto* request = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(requestAddress));
  Outcome o = ProcessRequest(state, request, requestLength, exchange);
  bool faultsChanged = false;
  if (o.status == kStatusOk && f.statusCount > 0) {
    --f.statusCount;
    faultsChanged = true;
    o.status = static_cast<uint8_t>(f.status);
    o.detail = static_cast<uint8_t>(f.status >> 8);
    o.detail2 = static_cast<uint8_t>(f.status >> 16);
  } else if (o.status == kStatusOk && o.passwordChecked && f.refusePassword > 0) {
    --f.refusePassword;
    faultsChanged = true;
    o.status = kStatusPasswordRefused;
  }
  if (o.status == kStatusOk && exchange && o.reply.size() > replySize) o.status = kStatusReplyTooLarge;

  if (o.status == kStatusOk && exchange) {
    uint32_t length = static_cast<uint32_t>(o.reply.size());
    if (replyFaults && f.malformed > 0) {
      --f.malformed;
      faultsChanged = true;
      Put16(o.reply.data(), static_cast<uint16_t>(Get16(o.reply.data()) + 1));
    }
    if (replyFaults && f.garbage > 0) {
      --f.garbage;
      faultsChanged = true;
      Garble(o.reply, f.garbageSeed);
    }
    if (replyFaults && f.shortReply > 0) {
      --f.shortReply;
      faultsChanged = true;
      length /= 2;
    }
    if (replyFaults && f.truncateCount > 0) {
      --f.truncateCount;
      faultsChanged = true;
      if (f.truncate < length) length = f.truncate;
    }
    // A short reply brings only its bytes: what lies beyond them in the
    // caller's buffer is whatever the caller left there.
    std::memcpy(reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(replyAddress)), o.reply.data(), length);
    Put32(block + kLength, length);
  }

  if (o.status == kStatusOk && o.changed) {
    o.next.faults = f;
    if (!m_store->Save(o.next)) o.status = kStatusStateFile;
    if (state.writeDelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(state.writeDelayMs));
  } else if (faultsChanged) {
    m_store->Save(state);
  }
  SetStatus(block, o.status, o.detail, o.detail2);
  return 0;
}

uint32_t DispatchStiCommand(CSimSession& session, uint32_t code, void* parameter) {
  constexpr uint32_t kInitialize = 1, kDispose = 2, kCommand = 6, kLock = 8, kUnlock = 9;
  switch (code) {
    case kInitialize: return session.Initialize(static_cast<const char*>(parameter));
    case kDispose: return session.Dispose();
    case kCommand: return session.Command(static_cast<uint8_t*>(parameter));
    case kLock: return session.Lock();
    case kUnlock: return session.Unlock();
    default: return kResultInvalidFunction;
  }
}

}  // namespace devicesim
