// The content rules live with the records, so that the address sources can
// apply them without depending on the import engine.
#pragma once
#include "trellis/core/record_checks.h"
