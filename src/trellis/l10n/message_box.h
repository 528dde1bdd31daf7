// The library's message box: a string of the caller's language, with string
// 70 ("Warning" in English) as its caption.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "trellis/l10n/l10n_format.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {

// Button and icon styles, as the Windows message box numbers them.
constexpr uint32_t MB_OK = 0x0;
constexpr uint32_t MB_OKCANCEL = 0x1;
constexpr uint32_t MB_ICONSTOP = 0x10;
constexpr uint32_t MB_ICONQUESTION = 0x20;
constexpr uint32_t MB_ICONEXCLAMATION = 0x30;
constexpr uint32_t MB_ICONINFORMATION = 0x40;

// The buttons pressed are IDOK and IDCANCEL; the caption of every box is
// IDS_MESSAGE_CAPTION.

// objectName of the library's message boxes; their buttons are named "1"
// (OK) and "2" (Cancel).
constexpr char kMessageBoxObjectName[] = "L10nMessageBox";

// Shows string `stringId` in the calling thread's language; returns IDOK or
// IDCANCEL. An unattended process (no display, no application of the host)
// gets IDCANCEL at once for a box that asks a question.
int L10nMessageBox(uint32_t stringId, uint32_t style, uint32_t helpContext = 0);

// The formatting form: string `stringId` formatted with printf-style
// arguments ("%d", "%s") before it is shown.
int L10nMessageBoxFormat(uint32_t stringId, uint32_t style, uint32_t helpContext,
                         std::initializer_list<CFormatArg> args);

// Shows a text that is already formatted, with the same caption rule.
int L10nMessageBoxText(const std::u16string& text, uint32_t style, uint32_t helpContext = 0);

// A message box with its own caption and no language lookup (the log's
// "ERROR" box).
int PlainMessageBox(const std::u16string& text, const std::u16string& caption, uint32_t style);

}  // namespace trellis
