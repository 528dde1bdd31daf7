// The application object the library's windows need. A host that runs Qt
// keeps its own; otherwise the library starts one on the calling thread, on
// the offscreen platform when there is no display at all.
#pragma once

namespace trellis {

// True when widgets can be used on the calling thread: the host's
// QApplication lives on it, or the library created one here. False when the
// process has a non-GUI application object or one on another thread.
bool EnsureUiHost();

// True when nobody can answer a dialog: no widgets are possible on this
// thread, or the library had to start its own application on an invisible
// platform (no display). Dialogs that need an answer then end as cancelled
// at once; a host's own application, whatever its platform, is attended.
bool UnattendedUi();

}  // namespace trellis
