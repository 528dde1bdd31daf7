// The device's state file: readable key=value lines, one line per stored
// entry. Texts escape bytes below 0x20, 0x7F, '\' and '|' as \xHH.
//
//   scramble_key=0x9E3779B9          status=1
//   capacity.email=100 ... capacity.fax_group=6
//   panel_password=1234              scanfax_password=   (empty: no lock)
//   fault.busy=2  fault.status=0x85  fault.status_count=1
//   fault.refuse_password=1  fault.driver_result=0x80070020  fault.driver_result_count=1
//   fault.truncate=12  fault.truncate_count=1  fault.malformed=1
//   fault.after=3  fault.garbage=1  fault.garbage_seed=0x1  fault.short=1  fault.silence=1000
//   email=<number>|<name>|<address>
//   email_group=<number>|<name>|<member>,<member>,...
//   fax=<number>|<name>|<phone number>
//   fax_group=<number>|<name>|<member>,...
//   server=<number>|<type>|<name>|<server>|<port>|<detail1>|<detail2>|<detail3>|<detail4>
//   subject=<text>                   body=<text>
//
// Lines that cannot be understood are skipped, so a hand-edited file never
// stops the device.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "sim_state.h"

namespace devicesim {

// A device of the largest capacities the protocol can name (65535 slots of
// each kind), every slot full of the longest texts, takes some 230 MiB; a
// file beyond this is no state of a device, and is not read.
constexpr uint64_t kMaxStateFileBytes = uint64_t{256} << 20;

enum class LoadResult { loaded, missing, failed, tooLarge };

// SKOLDRIN_STATE, else $XDG_STATE_HOME/varno/device.state, else
// ~/.local/state/varno/device.state.
std::string StateFilePath();

// Reads and parses the state file at `path` (in pieces of `pieceBytes`:
// tests make them small); a file larger than kMaxStateFileBytes is
// refused before it is read.
LoadResult LoadState(const std::string& path, DeviceState* state, size_t pieceBytes = 4096);
// Parses the text of a state file (no I/O).
DeviceState ParseState(const std::string& text);
std::string FormatState(const DeviceState& state);
// Writes a temporary file beside `path` and renames it over, creating the
// folder when needed. False when that fails.
bool SaveState(const std::string& path, const DeviceState& state);

}  // namespace devicesim
