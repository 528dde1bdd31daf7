// CDevCtrl: the command layer between the device jobs and the scanner
// driver. It opens and reserves the device, asks for its status and lock
// passwords, reads its capacities, and reads, writes and deletes its address
// book, one request packet per operation.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "trellis/core/cabif_data.h"
#include "trellis/device/csti_driver.h"
#include "trellis/protocol/command_header.h"
#include "trellis/protocol/device_protocol.h"

namespace trellis {

class CDevCtrl {
 public:
  // Talks to the installed driver with the configured scramble key.
  CDevCtrl();
  // Talks through `driver` (tests hand in a double).
  CDevCtrl(std::unique_ptr<CStiDriver> driver, uint32_t scrambleKey);
  // Releases the device: Unlock if initialised and locked, then Dispose if
  // initialised, results ignored; then the driver library.
  virtual ~CDevCtrl();
  CDevCtrl(const CDevCtrl&) = delete;
  CDevCtrl& operator=(const CDevCtrl&) = delete;

  // Every operation returns 0 or a result code. `password` is the user's
  // 4-digit number (0 without a lock), `lockKind` LOCK_NONE, LOCK_PANEL or
  // LOCK_SCANFAX.
  uint32_t Initialize(std::u16string_view deviceName);
  uint32_t Lock();
  // On success `status` receives 0x21000000 plus the device's status.
  uint32_t GetStatus(uint32_t* status);
  uint32_t Unlock();
  uint32_t Dispose();

  // `panelLock`: ask about the panel lock, else the scan/fax lock.
  uint32_t CheckPasswordLock(uint16_t* lockState, bool panelLock);
  uint32_t CheckPassword(uint16_t password, uint16_t lockKind);
  uint32_t ReadSpec(CDevSpec* spec, uint16_t password, uint16_t lockKind);

  uint32_t ReadEMail(const CDevSpec& spec, CAbifData& book, uint16_t password, uint16_t lockKind);
  uint32_t ReadFax(const CDevSpec& spec, CAbifData& book, uint16_t password, uint16_t lockKind);
  uint32_t ReadServerAddress(const CDevSpec& spec, CAbifData& book, uint16_t password, uint16_t lockKind);
  uint32_t ReadEMailSubject(const CDevSpec& spec, CAbifData& book, uint16_t password, uint16_t lockKind);
  uint32_t ReadEMailBody(const CDevSpec& spec, CAbifData& book, uint16_t password, uint16_t lockKind);

  uint32_t WriteEMail(const CAbifData& book, uint16_t password, uint16_t lockKind);
  uint32_t WriteFax(const CAbifData& book, uint16_t password, uint16_t lockKind);
  uint32_t WriteServerAddress(const CAbifData& book, uint16_t password, uint16_t lockKind);
  uint32_t WriteEMailSubject(const CAbifData& book, uint16_t password, uint16_t lockKind);
  uint32_t WriteEMailBody(const CAbifData& book, uint16_t password, uint16_t lockKind);

  // Delete the slots the book does not use, so that the write that follows
  // leaves the device holding exactly the book's records.
  uint32_t DeleteEMail(const CAbifData& book, const CDevSpec& spec, uint16_t password, uint16_t lockKind);
  uint32_t DeleteFax(const CAbifData& book, const CDevSpec& spec, uint16_t password, uint16_t lockKind);
  uint32_t DeleteServerAddress(const CAbifData& book, const CDevSpec& spec, uint16_t password, uint16_t lockKind);

  bool IsInitialized() const { return m_bInitialized; }
  bool IsLocked() const { return m_bLocked; }

 private:
  using Request = std::vector<uint8_t>;

  RequestAuth Auth(uint16_t password, uint16_t lockKind) const;
  // Hands one command block to the driver and evaluates it.
  uint32_t Transfer(bool exchange, Request& request, uint8_t* reply, uint32_t replySize, uint32_t* replyLength);

  // The frame of a packet operation: Start line, driver check, request,
  // transfer, reply, End line; out of memory becomes ABIF_E_MEMORY.
  template <typename MakeRequest, typename ParseReply>
  uint32_t RunExchange(const char* name, uint64_t replySize, MakeRequest makeRequest, ParseReply parseReply);
  template <typename MakeRequest>
  uint32_t RunSend(const char* name, MakeRequest makeRequest);

  std::unique_ptr<CStiDriver> m_pStiLib;
  uint32_t m_dwScrambleKey;
  bool m_bInitialized = false;
  bool m_bLocked = false;
};

}  // namespace trellis
