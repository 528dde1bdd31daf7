// CGADUtil: the address book file operations behind the AbifGADFile_
// exports. Each opens the file, works on it through CGADFile and closes it;
// file errors become their Windows error code and an error line of the log.
#pragma once
#include <cstdint>
#include <string>

namespace trellis {

class CAbifData;
class CGADFile;

class CGADUtil {
 public:
  // Empties `book` and fills it with the file's entries and groups, sorted.
  static uint32_t Read(const std::string& path, CAbifData& book);
  // Replaces the file's content with the book's entries and groups.
  static uint32_t Write(const std::string& path, const CAbifData& book);
  // Stores `newBook`; when the file no longer holds `base`, options decide
  // whether to ask (0x20), refuse (0x40) or overwrite. `result` receives the
  // content written.
  static uint32_t Update(const std::string& path, const CAbifData& base, const CAbifData& newBook, CAbifData& result,
                         uint32_t options);
  // Appends the book's records to the file's under free entry numbers.
  static uint32_t Add(const std::string& path, const CAbifData& book);
  // Opens the file so that nobody can write it until Unlock; null on failure.
  static CGADFile* Lock(const std::string& path);
  static void Unlock(CGADFile* file);

  // Asked before an update overwrites a file that changed since the caller
  // read it; true means "overwrite". The library's message box by default.
  using OverwriteQuestion = bool (*)();
  static void SetOverwriteQuestion(OverwriteQuestion ask);  // null: the message box again
};

// The message box that asks whether to overwrite (string 1, OK and Cancel).
bool AskOverwriteWithMessageBox();

}  // namespace trellis
