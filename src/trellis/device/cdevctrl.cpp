/*
 * Talks to a device through a driver object, either by plain driver commands (open, reserve,
 * status, release, close) or by packets carried in a command block. Packet operations supply a
 * request builder, and those that expect an answer also a parser; RunExchange and RunSend do the
 * rest: load the driver, build the request, transfer it, hand on the result. A result of 0 means
 * success, and the first nonzero code ends the operation and reaches the caller. Two flags, set by
 * Initialize and Lock, tell Unlock, Dispose and the destructor what still has to be given back.
 */
#include "trellis/device/cdevctrl.h"

#include <cstring>

#include "platform/text.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/export_guard.h"
#include "trellis/device/cstilib.h"
#include "trellis/protocol/command_block.h"
#include "trellis/protocol/packet_io.h"
#include "trellis/protocol/reply_parsers.h"
#include "trellis/protocol/request_builders.h"

namespace trellis {

namespace {

// Start and End lines of an operation that is not a packet exchange.
class COperationLog {
 public:
  explicit COperationLog(const char* name) : m_name(name) { g_DumpLog.Info(LOG_DEV, "    %s: Start\n", name); }
  // Hands its argument back, so that a method can log and return in one statement: `return
  // log.End(r)`. An exit that skips it leaves a Start line without its End line.
  uint32_t End(uint32_t result) {
    g_DumpLog.Result(result == 0, LOG_DEV, "    %s: End(0x%x)\n", m_name, result);
    return result;
  }

 private:
  // Kept as a pointer, not a copy: the name must outlive the operation. The callers here pass
  // string literals.
  const char* m_name;
};

constexpr uint64_t kMaxReplySize = 0xFFFFFFFFu;

}  // namespace

// The scramble key setting is read once, here; the object uses that value for its whole life.
CDevCtrl::CDevCtrl() : CDevCtrl(std::make_unique<CStiLib>(), ScrambleKeySetting()) {}

CDevCtrl::CDevCtrl(std::unique_ptr<CStiDriver> driver, uint32_t scrambleKey)
    : m_pStiLib(std::move(driver)), m_dwScrambleKey(scrambleKey) {}

// Unlock has to come before Dispose: Dispose clears both flags, and Unlock does nothing once the
// device is no longer marked as initialized.
CDevCtrl::~CDevCtrl() {
  // A job that ended early through a failure still gives the device back.
  if (m_bInitialized && m_bLocked) Unlock();
  if (m_bInitialized) Dispose();
}

// The parameters and the members of RequestAuth stand in opposite order, password first here and
// lock kind first there. Both are 16-bit numbers, so the compiler would not notice a swap.
RequestAuth CDevCtrl::Auth(uint16_t password, uint16_t lockKind) const {
  return RequestAuth{lockKind, password, m_dwScrambleKey};
}

// ---- driver calls ------------------------------------------------------------

uint32_t CDevCtrl::Initialize(std::u16string_view deviceName) {
  COperationLog log("Initialize");
  const uint32_t result = GuardedCall([&]() -> uint32_t {
    if (!m_pStiLib->Load()) return ABIF_E_DRIVER;
    const std::string ansi = platform::Utf16ToAnsi(deviceName);
    // The driver gets a writable buffer of its own. The range copied leaves out the string's
    // terminator, so the zero is added by hand; an empty name becomes a single zero byte.
    std::vector<char> name(ansi.begin(), ansi.end());
    name.push_back('\0');
    const uint32_t r = m_pStiLib->StiCommand(STI_INITIALIZE, name.data());
    if (r == 0) m_bInitialized = true;
    return r;
  });
  return log.End(result);
}

uint32_t CDevCtrl::Lock() {
  COperationLog log("Lock");
  if (!m_pStiLib->Load()) return log.End(ABIF_E_DRIVER);
  const uint32_t r = m_pStiLib->StiCommand(STI_LOCK, nullptr);
  // Set only on success, so that a reservation the driver refused is not released later.
  if (r == 0) m_bLocked = true;
  return log.End(r);
}

uint32_t CDevCtrl::GetStatus(uint32_t* status) {
  COperationLog log("GetStatus");
  if (!m_pStiLib->Load()) return log.End(ABIF_E_DRIVER);
  uint8_t block[kStatusBlockSize] = {};
  const uint32_t size = kStatusBlockSize, one = 1;
  // The block goes in with two 32-bit words filled, its own size at offset 0 and the number 1 at
  // offset 4; the status word is read back from offset 8.
  std::memcpy(block, &size, 4);
  std::memcpy(block + 4, &one, 4);
  const uint32_t r = m_pStiLib->StiGetStatus(block);
  // On failure the caller's variable stays as it was. On success only the low 24 bits of the word
  // count: 0x12000005 gives kDeviceStatusReportBase + 5.
  if (r == 0 && status != nullptr) {
    uint32_t word;
    std::memcpy(&word, block + 8, 4);
    *status = kDeviceStatusReportBase + (word & 0x00FFFFFF);
  }
  return log.End(r);
}

uint32_t CDevCtrl::Unlock() {
  COperationLog log("Unlock");
  // With nothing reserved this is a success, so a repeated call, or one after Dispose, does no
  // harm and does not reach the driver.
  if (!(m_bInitialized && m_bLocked)) return log.End(0);
  if (!m_pStiLib->Load()) return log.End(ABIF_E_DRIVER);
  const uint32_t r = m_pStiLib->StiCommand(STI_UNLOCK, nullptr);
  // Cleared whatever the driver answered, so the destructor does not try a second time. When the
  // driver cannot be loaded, the return above leaves the flag set.
  m_bLocked = false;
  return log.End(r);
}

uint32_t CDevCtrl::Dispose() {
  COperationLog log("Dispose");
  if (!m_bInitialized) return log.End(0);
  if (!m_pStiLib->Load()) return log.End(ABIF_E_DRIVER);
  const uint32_t r = m_pStiLib->StiCommand(STI_DISPOSE, nullptr);
  // A closed device holds no reservation either.
  m_bInitialized = false;
  m_bLocked = false;
  return log.End(r);
}

// ---- command blocks ------------------------------------------------------------

uint32_t CDevCtrl::Transfer(bool exchange, Request& request, uint8_t* reply, uint32_t replySize,
                            uint32_t* replyLength) {
  CommandBlock block =
      MakeCommandBlock(exchange, request.data(), static_cast<uint32_t>(request.size()), reply, replySize);
  // A nonzero driver result goes back at once; the command block is looked at only when the driver
  // took the command.
  if (const uint32_t r = m_pStiLib->StiCommand(STI_COMMAND, block.bytes)) return r;
  return CommandBlockResult(block, exchange, replySize, replyLength);
}

// replySize is 64 bits wide so that a size computed from capacities can be checked before it is
// narrowed: 0x100000010 cast to 32 bits would pass as 16.
template <typename MakeRequest, typename ParseReply>
uint32_t CDevCtrl::RunExchange(const char* name, uint64_t replySize, MakeRequest makeRequest, ParseReply parseReply) {
  COperationLog log(name);
  const uint32_t result = GuardedCall([&]() -> uint32_t {
    if (!m_pStiLib->Load()) return ABIF_E_DRIVER;
    // Capacities no device has would need a reply buffer the command block
    // cannot describe.
    if (replySize > kMaxReplySize) return ABIF_E_REPLY;
    Request request;
    if (const uint32_t r = makeRequest(request)) return r;
    std::vector<uint8_t> reply(static_cast<size_t>(replySize));
    uint32_t length = 0;
    if (const uint32_t r = Transfer(true, request, reply.data(), static_cast<uint32_t>(replySize), &length)) return r;
    // The parser gets the length reported for this transfer, not the size of the buffer, which may
    // be larger.
    return parseReply(reply.data(), static_cast<size_t>(length));
  });
  return log.End(result);
}

// Like RunExchange, but without a reply buffer or parser: the result of the transfer is the result
// of the operation. The write and delete operations go this way.
template <typename MakeRequest>
uint32_t CDevCtrl::RunSend(const char* name, MakeRequest makeRequest) {
  COperationLog log(name);
  const uint32_t result = GuardedCall([&]() -> uint32_t {
    if (!m_pStiLib->Load()) return ABIF_E_DRIVER;
    Request request;
    if (const uint32_t r = makeRequest(request)) return r;
    return Transfer(false, request, nullptr, 0, nullptr);
  });
  return log.End(result);
}

namespace {

// A request of fixed size.
template <typename Build>
auto Fixed(size_t size, Build build) {
  // Size and builder are copied into the returned function, but the builders passed in hold
  // references to locals of the calling method. That works because the function is run before that
  // method returns; it must not be stored.
  return [size, build](std::vector<uint8_t>& request) -> uint32_t {
    request.resize(size);
    return build(request.data(), request.size());
  };
}

// A request whose size follows from the book (and the device's capacities).
template <typename Size, typename Build>
auto Sized(Size sizeOf, Build build) {
  return [sizeOf, build](std::vector<uint8_t>& request) -> uint32_t {
    size_t size = 0;
    // A failure to work out the size ends the operation before anything is sent. Size and build
    // functions are called with the same book, so the buffer matches what the builder is about to
    // write.
    if (const uint32_t r = sizeOf(&size)) return r;
    request.resize(size);
    return build(request.data(), request.size());
  };
}

}  // namespace

// ---- lock passwords and capacities ----------------------------------------------

uint32_t CDevCtrl::CheckPasswordLock(uint16_t* lockState, bool panelLock) {
  // Asking which locks are set needs no password.
  const RequestAuth auth = Auth(0, LOCK_NONE);
  // Sends the same request as CheckPassword; only the credentials and the parser differ.
  return RunExchange(
      "CheckPasswordLock", kLockQueryReplySize,
      Fixed(kLockQueryRequestSize, [&](uint8_t* p, size_t n) { return BuildLockQueryRequest(auth, p, n); }),
      [&](const uint8_t* reply, size_t length) {
        return ParseCheckPasswordLockReply(reply, length, panelLock, lockState);
      });
}

uint32_t CDevCtrl::CheckPassword(uint16_t password, uint16_t lockKind) {
  const RequestAuth auth = Auth(password, lockKind);
  return RunExchange(
      "CheckPassword", kLockQueryReplySize,
      Fixed(kLockQueryRequestSize, [&](uint8_t* p, size_t n) { return BuildLockQueryRequest(auth, p, n); }),
      [](const uint8_t* reply, size_t length) { return ParseCheckPasswordReply(reply, length); });
}

// The capacities read here size the replies of the read operations below, which take them as
// `spec`, as the deletions do; call this first.
uint32_t CDevCtrl::ReadSpec(CDevSpec* spec, uint16_t password, uint16_t lockKind) {
  const RequestAuth auth = Auth(password, lockKind);
  return RunExchange(
      "ReadSpec", kReadSpecReplySize,
      Fixed(kReadSpecRequestSize, [&](uint8_t* p, size_t n) { return BuildReadSpecRequest(auth, p, n); }),
      [&](const uint8_t* reply, size_t length) { return ParseReadSpecReply(reply, length, spec); });
}

// ---- reads -------------------------------------------------------------------------

#define TRELLIS_READ_OPERATION(Name, RequestSize)                                                         \
  uint32_t CDevCtrl::Name(const CDevSpec& spec, CAbifData& book, uint16_t password, uint16_t lockKind) {  \
    const RequestAuth auth = Auth(password, lockKind);                                                    \
    return RunExchange(                                                                                   \
        #Name, Name##ReplySize(spec),                                                                     \
        Fixed(RequestSize, [&](uint8_t* p, size_t n) { return Build##Name##Request(spec, auth, p, n); }), \
        [&](const uint8_t* reply, size_t length) { return Parse##Name##Reply(reply, length, book); });    \
  }

// The name is pasted into the helpers' names: ReadEMail uses ReadEMailReplySize,
// BuildReadEMailRequest and ParseReadEMailReply, so a new operation needs all three under that
// pattern.
TRELLIS_READ_OPERATION(ReadEMail, kReadPairRequestSize)
TRELLIS_READ_OPERATION(ReadFax, kReadPairRequestSize)
TRELLIS_READ_OPERATION(ReadServerAddress, kReadSingleRequestSize)
TRELLIS_READ_OPERATION(ReadEMailSubject, kReadSingleRequestSize)
TRELLIS_READ_OPERATION(ReadEMailBody, kReadSingleRequestSize)
#undef TRELLIS_READ_OPERATION

// ---- writes ----------------------------------------------------------------------------

#define TRELLIS_WRITE_OPERATION(Name)                                                                           \
  uint32_t CDevCtrl::Name(const CAbifData& book, uint16_t password, uint16_t lockKind) {                        \
    const RequestAuth auth = Auth(password, lockKind);                                                          \
    return RunSend(#Name, Sized([&](size_t* size) { return Name##RequestSize(book, size); },                    \
                                [&](uint8_t* p, size_t n) { return Build##Name##Request(book, auth, p, n); })); \
  }

TRELLIS_WRITE_OPERATION(WriteEMail)
TRELLIS_WRITE_OPERATION(WriteFax)
TRELLIS_WRITE_OPERATION(WriteServerAddress)
TRELLIS_WRITE_OPERATION(WriteEMailSubject)
TRELLIS_WRITE_OPERATION(WriteEMailBody)
#undef TRELLIS_WRITE_OPERATION

// ---- deletions --------------------------------------------------------------------------

#define TRELLIS_DELETE_OPERATION(Name)                                                                                \
  uint32_t CDevCtrl::Name(const CAbifData& book, const CDevSpec& spec, uint16_t password, uint16_t lockKind) {        \
    const RequestAuth auth = Auth(password, lockKind);                                                                \
    return RunSend(#Name, Sized([&](size_t* size) { return Name##RequestSize(book, spec, size); },                    \
                                [&](uint8_t* p, size_t n) { return Build##Name##Request(book, spec, auth, p, n); })); \
  }

TRELLIS_DELETE_OPERATION(DeleteEMail)
TRELLIS_DELETE_OPERATION(DeleteFax)
TRELLIS_DELETE_OPERATION(DeleteServerAddress)
#undef TRELLIS_DELETE_OPERATION

}  // namespace trellis
