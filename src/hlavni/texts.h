// What the window and the command line say: the window's captions and hints, the
// messages of opening a folder and of a drop, the command line's help and errors,
// the start-up's failures. Texts are UTF-8; the window's are Czech, the command
// line's and the start-up's in one table per language (UserTexts), Czech or English
// as the user's language is. The runs' messages are with the runs (gallery/texts.h).
#pragma once

#include <iterator>

// clang-format off

// The window. In a caption "&" marks the next letter as the Alt accelerator.
inline constexpr char kApplicationTitle[]    = "Fotoplet";  // the window's caption, message boxes
inline constexpr char kHeadingText[]         = "Fotoplet";  // Lnadpis
inline constexpr char kFileNameLabel[]       = "nazev vystupniho souboru:";
inline constexpr char kKeepFileNameCaption[] = "Respektovat zadany nazev souboru";
inline constexpr char kTitleLabel[]          = "titulek stranky:";
inline constexpr char kBgColorLabel[]        = "barva pozadi:";
inline constexpr char kTextColorLabel[]      = "barva textu:";
inline constexpr char kLinkColorLabel[]      = "barva odkazu:";
inline constexpr char kVlinkColorLabel[]     = "barva navstiveneho odkazu:";
inline constexpr char kAlinkColorLabel[]     = "barva aktivniho odkazu:";
inline constexpr char kOpenWhenDoneCaption[] = "Po dokončení otevřít v internetovém prohlížeči";
inline constexpr char kCreditsText[]         =
    "Fotoplet: galerie z fotek S55\nnapsal tým Fotopletu\n";
inline constexpr char kMakeLowHighCaption[]  = "Vytvoř galerii (&L->H)";  // Bmake
inline constexpr char kMakeLowHighHint[]     =
    "Projede adresář Low a dohledá případné plnokvalitní snímky z High";
inline constexpr char kMakeHighLowCaption[]  = "Vytvoř galerii (&H->L)";  // Bmakehl, Bmakehl2
inline constexpr char kMakeHighLowHint[]     =
    "Projede zvolený podadresář High (s předem vybranými fotkami), dohledá k nim náhledy ze "
    "zvoleného low adresáře (obsahující úplně všechny náhledy pohromadě)";
inline constexpr char kHidePanelCaption[]    = "&Skrýt výběr";  // Bmakehl, panel shown
inline constexpr char kEndCaption[]          = "&Konec";
inline constexpr char kHighFolderLabel[]     = "Adresář s High quality snímky";
inline constexpr char kLowFolderLabel[]      = "Adresář pro dohledání Low quality snímků";

// An error that carries no text of its own, caught by the window or at start-up.
inline constexpr char kUnknownError[]        = "Neznámá chyba";

// A folder that cannot be opened (a folder argument, a drop, an entry of a
// directory list), named where the sentence says "%s" (text::Fill), and why.
inline constexpr char kFolderMissing[]       = "Složku „%s“ nelze otevřít: taková složka neexistuje.";
inline constexpr char kFolderNotAFolder[]    = "Složku „%s“ nelze otevřít: není to složka.";
inline constexpr char kFolderDenied[]        = "Složku „%s“ nelze otevřít: nemáte k ní přístup.";
inline constexpr char kFolderFailed[]        = "Složku „%s“ nelze otevřít.";
// A drop that names no file on this computer.
inline constexpr char kDropNotLocal[]        = "Přetažená položka není složka ani soubor na tomto počítači.";

// The Windows program's one start-up failure, before any window exists.
inline constexpr char kNoCommonControls[]    = "cannot initialise the common controls";

// clang-format on

// One row of the command line's help, from which both its layouts are made
// (command_line.cpp): a terminal's, with lines broken to fit 80 columns and columns
// set with spaces, and a message box's, each paragraph on one line and columns set
// by tabs.
struct HelpRow {
  enum Kind {
    kSynopsis,  // `label` ("Usage:", then "" on the rows that go on) before a way to start
    kProse,     // `text`, a paragraph, "\n" where the terminal breaks its lines
    kOption,    // an option, `label`, and what it does
    kBlank,     // the empty line between paragraphs
  };
  Kind kind;
  const char* label;
  const char* text;
};

// What the command line and the start-up tell the user, in one language; a value goes
// where a sentence says "%s" (text::Fill).
struct UserTexts {
  // The help without where the manual is, its last row blank; its synopsis is the
  // manual page's.
  const HelpRow* help;
  int helpRows;
  const char* manualOnLinux;    // the help's last paragraph on Linux
  const char* manualOnWindows;  // ... and on Windows
  const char* windowsHelp;      // on Windows, what "/?" does, a row after the help's option
  const char* unknownOption;    // the option as given
  const char* tooManyFolders;   // their number
  const char* noXDisplay;       // DISPLAY
  const char* noWaylandSocket;  // the socket's path
};

// clang-format off

inline constexpr HelpRow kHelpEnglish[] = {
    {HelpRow::kSynopsis, "Usage:", "fotoplet [--] [FOLDER]"},
    {HelpRow::kSynopsis, "",       "fotoplet --help | --version"},
    {HelpRow::kProse, "",
     "Makes an HTML gallery page of phone photos and their thumbnails, in one\n"
     "window whose texts are in Czech. The window starts in FOLDER (for a file,\n"
     "in its folder), else in the current folder."},
    {HelpRow::kBlank, "", ""},
    {HelpRow::kProse, "",
     "Vytvoř galerii (L->H) walks the thumbnails in the subfolder low/ of the\n"
     "current folder, finds each one's full picture in high/ by its name, else by\n"
     "the first 11 characters of its name, and writes the page (index.htm) into\n"
     "the current folder. Vytvoř galerii (H->L) walks a chosen folder of full\n"
     "pictures, finds their thumbnails in a second chosen folder by the first 11\n"
     "characters, writes the page into the first one and creates there the empty\n"
     "folders low/ and high/, which the page's links point into."},
    {HelpRow::kBlank, "", ""},
    {HelpRow::kProse, "", "Options:"},
    {HelpRow::kOption, "-h, --help", "show this help and exit"},
    {HelpRow::kOption, "--version",  "show the version and exit"},
    {HelpRow::kOption, "--",         "end of the options: a FOLDER after it may begin with '-'"},
    {HelpRow::kBlank, "", ""},
};
inline constexpr HelpRow kHelpCzech[] = {
    {HelpRow::kSynopsis, "Použití:", "fotoplet [--] [SLOŽKA]"},
    {HelpRow::kSynopsis, "",         "fotoplet --help | --version"},
    {HelpRow::kProse, "",
     "Vytvoří HTML stránku s galerií z fotek z mobilu a jejich náhledů, v jednom\n"
     "okně s českými texty. Okno začne ve SLOŽCE (u souboru ve složce, ve které\n"
     "leží), jinak v aktuální složce."},
    {HelpRow::kBlank, "", ""},
    {HelpRow::kProse, "",
     "Vytvoř galerii (L->H) projde náhledy v podsložce low/ aktuální složky, ke\n"
     "každému najde v high/ fotku v plné kvalitě podle názvu, jinak podle\n"
     "prvních 11 znaků názvu, a stránku (index.htm) zapíše do aktuální složky.\n"
     "Vytvoř galerii (H->L) projde zvolenou složku s fotkami, k nim najde náhledy\n"
     "ve druhé zvolené složce podle prvních 11 znaků, stránku zapíše do první\n"
     "z nich a vytvoří v ní prázdné podsložky low/ a high/, na které vedou\n"
     "odkazy stránky."},
    {HelpRow::kBlank, "", ""},
    {HelpRow::kProse, "", "Volby:"},
    {HelpRow::kOption, "-h, --help", "vypíše tuto nápovědu a skončí"},
    {HelpRow::kOption, "--version",  "vypíše verzi a skončí"},
    {HelpRow::kOption, "--",         "konec voleb: SLOŽKA za ním smí začínat znakem „-“"},
    {HelpRow::kBlank, "", ""},
};

inline constexpr UserTexts kEnglish = {
    kHelpEnglish, static_cast<int>(std::size(kHelpEnglish)),
    "The manual: man fotoplet (in Czech: man -L cs fotoplet).",
    "CTIMNE.txt beside fotoplet.exe tells more, in Czech.",
    "the same as --help",
    "unknown option '%s'",
    "one folder at most, not %s",
    "cannot open the X display \"%s\"",
    "cannot connect to the Wayland socket \"%s\"",
};
inline constexpr UserTexts kCzech = {
    kHelpCzech, static_cast<int>(std::size(kHelpCzech)),
    "Manuál: man -L cs fotoplet (anglicky: man fotoplet).",
    "Více řekne soubor CTIMNE.txt vedle fotoplet.exe.",
    "totéž co --help",
    "neznámá volba '%s'",
    "nejvýše jedna složka, ne %s",
    "nelze otevřít displej X „%s“",
    "nelze se připojit k socketu Waylandu „%s“",
};

// clang-format on

// The texts in the user's language (os::UserLanguageIsCzech, asked once at start-up):
// Czech, or English for every other language.
inline const UserTexts& TextsIn(bool czech) { return czech ? kCzech : kEnglish; }

// clang-format off

// The Linux message box's one button (Windows' own box labels its button itself).
inline constexpr char kOkCaption[]           = "OK";

// clang-format on
