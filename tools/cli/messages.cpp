#include "messages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "file_errors.h"
#include "terminal_text.h"

namespace cli {
namespace {

struct Kept {
  bool json = false;
  bool stdoutTaken = false;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::vector<std::string> reports;
  // With --json and standard output taken: the report of what was done,
  // written with the messages as their one object.
  QJsonObject done;
  int64_t code = -1;  // -1: none
};

Kept& State() {
  static Kept kept;
  return kept;
}

std::string Format(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  const int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  if (size > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  return text;
}

// "trellis file: x\n" -> "x": the JSON names no program and ends no line.
std::string Bare(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  if (text.rfind("trellis", 0) == 0) {
    const size_t colon = text.find(": ");
    if (colon != std::string::npos && text.find(' ', 8) >= colon) text.erase(0, colon + 2);
  }
  return text;
}

// Each line as the terminal may show it: whatever a message quotes (a file
// name may hold an escape sequence) runs nothing there.
std::string Shown(const std::string& text) {
  std::string shown;
  size_t from = 0;
  for (;;) {
    const size_t end = text.find('\n', from);
    shown += Printable(std::string_view(text).substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) return shown;
    shown += '\n';
    from = end + 1;
  }
}

enum class Kind { error, warning, report };

void Emit(Kind kind, const char* format, va_list args) {
  const std::string text = Shown(Format(format, args));
  Kept& kept = State();
  if (!kept.json) {
    FILE* out = kind == Kind::report && !kept.stdoutTaken ? stdout : stderr;
    std::fputs(text.c_str(), out);
    std::fflush(out);
    return;
  }
  switch (kind) {
    case Kind::error:
      if (kept.code < 0 && LastDescribedResult() != 0) kept.code = LastDescribedResult();
      kept.errors.push_back(Bare(text));
      break;
    case Kind::warning: kept.warnings.push_back(Bare(text)); break;
    case Kind::report: kept.reports.push_back(Bare(text)); break;
  }
}

QJsonArray Strings(const std::vector<std::string>& texts, size_t from) {
  QJsonArray array;
  for (size_t i = from; i < texts.size(); ++i) array.append(QString::fromStdString(texts[i]));
  return array;
}

}  // namespace

void SetJsonMessages(bool on) { State().json = on; }
bool JsonMessages() { return State().json; }

void SetStandardOutputTaken() { State().stdoutTaken = true; }
bool StandardOutputTaken() { return State().stdoutTaken; }

void ErrorF(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Emit(Kind::error, format, args);
  va_end(args);
}

void WarningF(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Emit(Kind::warning, format, args);
  va_end(args);
}

void ReportF(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Emit(Kind::report, format, args);
  va_end(args);
}

void PrintDone(bool json, const std::string& text, const QJsonObject& object) {
  Kept& kept = State();
  if (json && kept.stdoutTaken && kept.json) {
    kept.done = object;
    return;
  }
  FILE* out = kept.stdoutTaken ? stderr : stdout;
  if (json) {
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).append('\n').constData(), out);
  } else {
    std::fprintf(out, "%s\n", Shown(text).c_str());
  }
}

void FinishMessages(int status) {
  Kept& kept = State();
  if (!kept.json || (kept.errors.empty() && kept.warnings.empty() && kept.reports.empty() && kept.done.isEmpty())) {
    return;
  }
  QJsonObject o = kept.done;
  if (!kept.errors.empty()) {
    o["error"] = QString::fromStdString(kept.errors.front());
    if (kept.errors.size() > 1) o["details"] = Strings(kept.errors, 1);
    o["code"] = kept.code >= 0 ? QJsonValue(static_cast<qint64>(kept.code)) : QJsonValue();
  }
  if (!kept.warnings.empty()) o["warnings"] = Strings(kept.warnings, 0);
  if (!kept.reports.empty()) o["messages"] = Strings(kept.reports, 0);
  o["status"] = status;
  std::fputs(QJsonDocument(o).toJson(QJsonDocument::Compact).append('\n').constData(), stderr);
  kept.errors.clear();
  kept.warnings.clear();
  kept.reports.clear();
  kept.done = QJsonObject();
}

}  // namespace cli
