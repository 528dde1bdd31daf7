// How many bytes the readers of files take per read. A reader of a large
// file takes it in pieces of a size of its own, large enough that a big file
// costs few system calls. A test or a fuzz target may cap every piece at a
// few bytes, so that lines, records and byte-order marks fall across pieces
// in small inputs as they otherwise do only in files of hundreds of
// kilobytes.
#pragma once
#include <cstddef>

namespace platform {

// `usual`, or the cap a test set when that is smaller; never 0.
size_t ReadPieceBytes(size_t usual);

// Caps every reader's pieces at `bytes` in this process; 0 lifts the cap.
void SetReadPieceLimitForTesting(size_t bytes);

}  // namespace platform
