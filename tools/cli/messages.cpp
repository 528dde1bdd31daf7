#include "messages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <vector>

#include "terminal_text.h"

namespace cli {
namespace {

struct Kept {
  bool json = false;
  bool stdoutTaken = false;
  std::vector<Failure> failures;
  std::vector<std::string> warnings;
  std::vector<std::string> reports;
  // With --json and standard output taken: the report of what was done,
  // written with the messages as their one object.
  QJsonObject done;
};

Kept& State() {
  static Kept kept;
  return kept;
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

void Write(FILE* out, const std::string& text) {
  std::fputs(Shown(text).c_str(), out);
  std::fflush(out);
}

QJsonArray Strings(const std::vector<std::string>& texts) {
  QJsonArray array;
  for (const std::string& t : texts) array.append(QString::fromStdString(Shown(t)));
  return array;
}

}  // namespace

void SetJsonMessages(bool on) { State().json = on; }
bool JsonMessages() { return State().json; }

void SetStandardOutputTaken() { State().stdoutTaken = true; }
bool StandardOutputTaken() { return State().stdoutTaken; }

int Fail(Failure failure) {
  Kept& kept = State();
  if (kept.json) {
    kept.failures.push_back(std::move(failure));
  } else {
    Write(stderr, failure.Lines());
  }
  return 1;
}

int Fail(const std::string& command, Failure failure) {
  failure.command = command;
  return Fail(std::move(failure));
}

void Warn(const std::string& command, const std::string& text) {
  Kept& kept = State();
  if (kept.json) {
    kept.warnings.push_back(text);
  } else {
    Write(stderr, (command.empty() ? "trellis: " : "trellis " + command + ": ") + text + "\n");
  }
}

void Tell(const std::string& line) {
  Kept& kept = State();
  if (kept.json) {
    kept.reports.push_back(line);
  } else {
    Write(kept.stdoutTaken ? stderr : stdout, line + "\n");
  }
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
  if (!kept.json || (kept.failures.empty() && kept.warnings.empty() && kept.reports.empty() && kept.done.isEmpty())) {
    return;
  }
  QJsonObject o = kept.done;
  if (!kept.failures.empty()) {
    // The first failure is the error; its notes and any later failures
    // tell the rest.
    std::vector<std::string> details;
    QJsonValue code;
    for (size_t i = 0; i < kept.failures.size(); ++i) {
      const Failure& f = kept.failures[i];
      if (i > 0) details.push_back(f.Text());
      for (const Note& n : f.notes) details.push_back(n.text);
      if (code.isNull() && f.reason.code) code = static_cast<qint64>(*f.reason.code);
    }
    o["error"] = QString::fromStdString(Shown(kept.failures.front().Text()));
    if (!details.empty()) o["details"] = Strings(details);
    o["code"] = code;
  }
  if (!kept.warnings.empty()) o["warnings"] = Strings(kept.warnings);
  if (!kept.reports.empty()) o["messages"] = Strings(kept.reports);
  o["status"] = status;
  std::fputs(QJsonDocument(o).toJson(QJsonDocument::Compact).append('\n').constData(), stderr);
  kept.failures.clear();
  kept.warnings.clear();
  kept.reports.clear();
  kept.done = QJsonObject();
}

}  // namespace cli
