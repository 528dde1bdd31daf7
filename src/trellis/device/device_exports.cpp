// The four exported device functions: thin translations from the C
// arguments to the device operations.
#include <string>

#include "trellis/core/export_guard.h"
#include "trellis/core/handle_registry.h"
#include "trellis/device/device_operations.h"

using trellis::CAbifData;
using trellis::GuardedCall;
using trellis::WithBooks;

namespace {

std::u16string TextOf(const char16_t* text) { return text ? std::u16string(text) : std::u16string(); }

}  // namespace

extern "C" {

TRELLIS_API uint32_t AbifDevice_GetStatus(char16_t* deviceName, uint32_t options) {
  if (deviceName == nullptr) return ABIF_E_NULL;
  return GuardedCall([&] { return trellis::DeviceGetStatus(trellis::TakeDeviceName(deviceName), options); });
}

TRELLIS_API uint32_t AbifDevice_CertificationPassword(char16_t* deviceName, uint32_t options, char16_t* password) {
  if (deviceName == nullptr) return ABIF_E_NULL;
  return GuardedCall(
      [&] { return trellis::DeviceCertificationPassword(trellis::TakeDeviceName(deviceName), options, password); });
}

TRELLIS_API uint32_t AbifDevice_ReadData(char16_t* deviceName, void* book, uint32_t options, const char16_t* password) {
  return WithBooks(
      [&](CAbifData& b) {
        if (deviceName == nullptr) return ABIF_E_NULL;
        return GuardedCall(
            [&] { return trellis::DeviceReadData(trellis::TakeDeviceName(deviceName), b, options, TextOf(password)); });
      },
      book);
}

TRELLIS_API uint32_t AbifDevice_UpdateData(char16_t* deviceName, void* base, void* newBook, void* result,
                                           uint32_t options, const char16_t* password) {
  return WithBooks(
      [&](CAbifData& b, CAbifData& n, CAbifData& r) {
        if (deviceName == nullptr) return ABIF_E_NULL;
        return GuardedCall([&] {
          return trellis::DeviceUpdateData(trellis::TakeDeviceName(deviceName), b, n, r, options, TextOf(password));
        });
      },
      base, newBook, result);
}

}  // extern "C"
