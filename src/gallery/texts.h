// What the runs say to their user: the messages of making a page, in Czech, UTF-8.
// The page's own words stay with the page writer (page_writer.cpp), and the
// settings' defaults with the settings (settings.h); what the window and the command
// line say is in hlavni/texts.h.
#pragma once

// clang-format off

// The runs' messages; "\n" breaks a line. The name of the page goes between the
// parts of a message written in two.
inline constexpr char kCannotWriteMessage[]  = "Chyba!\nNelze zapsat do souboru(vytvořit soubor) ";
inline constexpr char kCannotWriteFollowUp[] = "nejde";  // after it, in the low-to-high run
// A folder of pictures that is there but cannot be read: its name, then the page's.
inline constexpr char kCannotReadFolderBefore[] = "Chyba!\nNelze přečíst složku ";
inline constexpr char kCannotReadFolderMiddle[] = ", galerie ";
inline constexpr char kCannotReadFolderAfter[]  = " nebyla vytvořena.";
inline constexpr char kMadeMessageBefore[]   = "Galerie ";
inline constexpr char kMadeMessageAfter[]    = " vytvorena";

// clang-format on
