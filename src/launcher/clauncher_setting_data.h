// The launcher's three preferences and its window position in the
// registry. Nothing is kept between calls: every getter reads the registry
// again, and the members only mirror the last value read or written.
#pragma once
#include <cstdint>

namespace launcher {

class CLauncherResources;

// A window rectangle in screen coordinates, right and bottom exclusive.
struct CWindowRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool operator==(const CWindowRect&) const = default;
};

class CLauncherSettingData {
 public:
  // The key and value names are strings of the resource set.
  explicit CLauncherSettingData(const CLauncherResources& resources) : m_resources(resources) {}

  // Nonzero: a start with "/s" goes on. The current user's key, else (when
  // the user has no key at all) the machine's; default 1.
  int GetStartup();
  // Nonzero: the window stays hidden at start. The current user's key only;
  // default 0.
  int GetLauncherState();
  // Nonzero: closing the window hides it to the tray. As "Startup"; default 1.
  int GetShowSysTray();

  // Write under the current user's key. A failed write is not reported (the
  // registry logs it); the member holds the new value either way.
  void SetStartup(int value);
  void SetLauncherState(int value);
  void SetShowSysTray(int value);

  // The stored window position: true and the rectangle when it was read.
  bool GetPosition(CWindowRect* rect) const;
  void SetPosition(const CWindowRect& rect) const;

  int m_nStartup = 1;
  int m_nLauncherState = 0;
  int m_nShowSysTray = 1;

 private:
  int Read(uint32_t valueId, bool machineFallback, int defaultValue) const;
  void Write(uint32_t valueId, int value) const;

  const CLauncherResources& m_resources;
};

}  // namespace launcher
