// The two companion applications the launcher starts: the address-book
// editor Roster Desk and the scanning application Rapid Capture Hub. Their
// executables are named in the editor's install data in the machine's
// registry; the launcher starts them and never waits for or watches them.
#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace launcher {

class CLauncherResources;

enum class Companion { Editor, Scanner };

// The executable's full path, read from the registry now; empty when the
// key or value is missing or longer than 260 characters.
QString CompanionPath(const CLauncherResources& resources, Companion app);

// Starts `path` with `files` as its arguments, each one argument as it is.
// Returns 0 or the errno value of the failure.
int StartCompanion(const QString& path, const QStringList& files = {});

// The failure message box (string 57371), with OK, titled with the product
// name; the reason goes to the log.
void ShowCannotStart(const CLauncherResources& resources, QWidget* parent, const QString& path, int error);

}  // namespace launcher
