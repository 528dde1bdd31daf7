// What the command says on standard error. Every error and warning goes
// through here, so that with --json a script gets them as one JSON object
// ({"error": ..., "code": ..., "status": ...}) instead of lines of text.
// Control characters in a message (from a file name, say) are shown as
// escapes, never sent to the terminal.
#pragma once
#include <QJsonObject>

#include <cstdint>
#include <string>

namespace cli {

// On with --json: messages are kept and written as JSON by FinishMessages.
void SetJsonMessages(bool on);
bool JsonMessages();

// printf-style, the whole line as people read it ("trellis file: ...\n").
// The "code" of a JSON error is the result last described for the message
// (DescribeResult), else null.
void ErrorF(const char* format, ...) __attribute__((format(printf, 1, 2)));
void WarningF(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A line for people about what a command did ("wrote fax.csv"): on
// standard output, or on standard error when standard output carries the
// command's data; with --json kept, and written as "messages" with the
// JSON of FinishMessages.
void ReportF(const char* format, ...) __attribute__((format(printf, 1, 2)));

// What a command did, on standard output: `text` and a line break, or with
// --json the object on one line. When standard output carries the
// command's data, on standard error instead: with --json as part of the one
// object of FinishMessages.
void PrintDone(bool json, const std::string& text, const QJsonObject& object);

// Standard output carries the command's data (a file written to "-"), so
// reports go elsewhere.
void SetStandardOutputTaken();
bool StandardOutputTaken();

// Writes what was kept, as JSON, for a run that ends with `status`.
void FinishMessages(int status);

}  // namespace cli
