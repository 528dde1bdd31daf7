// What the command says on standard error. Every failure and warning goes
// through here, so that with --json a script gets them as one JSON object
// ({"error": ..., "code": ..., "status": ...}) instead of lines of text.
// Control characters in a message (from a file name, say) are shown as
// escapes, never sent to the terminal.
#pragma once
#include <QJsonObject>
#include <string>

#include "failure.h"

namespace cli {

// On with --json: messages are kept and written as JSON by FinishMessages.
void SetJsonMessages(bool on);
bool JsonMessages();

// Reports `failure` of `command` (the failure's own command when none is
// given): its lines on standard error at once, or with --json kept for the
// JSON object, whose "error" is the first failure's text, "details" the
// rest and "code" the first result code among them. Returns 1, the exit
// status of a failed run.
int Fail(Failure failure);
int Fail(const std::string& command, Failure failure);

// A warning: "trellis <command>: <text>" ("trellis: <text>" for the
// program), with --json one of the object's "warnings".
void Warn(const std::string& command, const std::string& text);

// A line for people about what a command did ("wrote fax.csv"): on
// standard output, or on standard error when standard output carries the
// command's data; with --json kept, and written as "messages" with the
// JSON of FinishMessages.
void Tell(const std::string& line);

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
