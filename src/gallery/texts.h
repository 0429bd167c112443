// What the runs say to their user: the messages of making a page, in Czech, UTF-8.
// The page's own words stay with the page writer (page_writer.cpp), and the
// settings' defaults with the settings (settings.h); what the window and the command
// line say is in hlavni/texts.h.
#pragma once

// clang-format off

// The runs' messages; "\n" breaks a line. A name goes where a sentence says "%s"
// (text::Fill).
inline constexpr char kCannotWriteMessage[]  = "Chyba!\nNelze zapsat do souboru(vytvořit soubor) %s";  // the page
inline constexpr char kCannotWriteFollowUp[] = "nejde";  // after it, in the low-to-high run
// A folder of pictures that is there but cannot be read, and the page not made.
inline constexpr char kCannotReadFolder[]    = "Chyba!\nNelze přečíst složku %s, galerie %s nebyla vytvořena.";
inline constexpr char kMadeMessage[]         = "Galerie %s vytvorena";  // the page

// clang-format on
