// The platform services the gallery and the window use. Every text crossing this
// interface is UTF-8. On POSIX systems a name is the bytes on disk, kept as they
// are even when they are not valid UTF-8, so that every file can still be opened;
// on Windows names are converted from and to UTF-16 here.
//
// Each service has its own header, with one implementation per platform beside it
// (folders_posix.cpp, folders_win32.cpp); this one includes them all.
#pragma once

#include "os/folders.h"    // listing a folder, creating one, the current directory
#include "os/name_list.h"  // a folder's names in one block of bytes
#include "os/opener.h"     // opening a document with the user's default program
#include "os/page_file.h"  // the page written whole or not at all
#include "os/paths.h"      // a path's root and the folder that holds it
#include "os/session.h"    // start-up, arguments, texts for the user, host name, language
#include "os/worker.h"     // work on a thread of its own
