// Qt's own notes (its log messages): what they tell while Qt connects to the display,
// and that they are no concern of the user's afterwards.
#pragma once

namespace qt {

// While Qt connects to the display, its notes tell which platform failed (by their
// category); a failure Qt would end the process with is one line of the program's
// own on the user's standard error (os::WriteToUserError), in Czech when `czech`,
// and the status the program gives for no display.
void HandleNotesWhileConnecting(bool czech);

// From then on only Qt's fatal and critical notes reach standard error, as lines of
// the program's: a missing runtime folder or an accessibility bus that is not
// running is no concern of the user's.
void HandleNotesAfterConnecting();

}  // namespace qt
