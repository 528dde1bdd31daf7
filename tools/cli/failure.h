// A failure of the trellis command as a value: what failed, why, and the
// result code that said so, kept in its parts until it is rendered, once,
// as lines for people or as the JSON object a script reads. Whoever meets a
// fault builds one; only the command that runs adds its name.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// Why something failed, in words, and the result code of the library or
// the system that told so, when one did: {"file not found (error 2)", 2}.
struct Reason {
  std::string text;
  std::optional<uint32_t> code;
};

// A line that follows a failure: what became of the files and the device,
// or how to call the command. A named line begins with the command, as the
// failure does ("trellis file: nothing was written"); the others stand as
// they are ("  already in the file: Ann, 0123").
struct Note {
  std::string text;
  bool named = true;
};

struct Failure {
  std::string command;  // "file", "device"; empty: the program itself ("trellis: ...")
  std::string subject;  // what failed, as people name it: a file, "reading the device"; empty when
                        // the reason says it all
  Reason reason;
  std::vector<Note> notes;

  // "subject: reason", or the reason alone: the failure without who says it.
  std::string Text() const;
  // Every line as people read it, each ending in a line break:
  // "trellis file: a.gad: file not found (error 2)" and the notes.
  std::string Lines() const;

  Failure& AddNote(std::string text) {
    notes.push_back({std::move(text), true});
    return *this;
  }
  Failure& AddLine(std::string text) {
    notes.push_back({std::move(text), false});
    return *this;
  }
};

// A failure whose command is set by whoever reports it.
inline Failure Because(std::string subject, Reason reason) {
  return Failure{std::string(), std::move(subject), std::move(reason), {}};
}
// A failure told in one sentence, with no code.
inline Failure Saying(std::string text) { return Because(std::string(), Reason{std::move(text), std::nullopt}); }

}  // namespace cli
