// What the window and the command line say: the window's captions and hints, the
// messages of opening a folder and of a drop, the command line's help and errors,
// the start-up's failures. Texts are UTF-8; the window's are Czech, the command
// line's and the start-up's Czech or English as the user's language is. The runs'
// messages are with the runs (gallery/texts.h).
#pragma once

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
// directory list): the folder's name
// goes between the first two parts, the reason follows.
inline constexpr char kFolderMessageBefore[] = "Složku „";
inline constexpr char kFolderMessageAfter[]  = "“ nelze otevřít";
inline constexpr char kFolderMissing[]       = ": taková složka neexistuje.";
inline constexpr char kFolderNotAFolder[]    = ": není to složka.";
inline constexpr char kFolderDenied[]        = ": nemáte k ní přístup.";
inline constexpr char kFolderFailed[]        = ".";
// A drop that names no file on this computer.
inline constexpr char kDropNotLocal[]        = "Přetažená položka není složka ani soubor na tomto počítači.";

// The command line's help, in English and in Czech (under a Czech locale), with
// where the manual is on each system; its synopsis is the manual page's.
inline constexpr char kUsage[]               =
    "Usage: fotoplet [--] [FOLDER]\n"
    "       fotoplet --help | --version\n"
    "Makes an HTML gallery page of phone photos and their thumbnails, in one\n"
    "window whose texts are in Czech. The window starts in FOLDER (for a file,\n"
    "in its folder), else in the current folder.\n"
    "\n"
    "Vytvoř galerii (L->H) walks the thumbnails in the subfolder low/ of the\n"
    "current folder, finds each one's full picture in high/ by its name, else by\n"
    "the first 11 characters of its name, and writes the page (index.htm) into\n"
    "the current folder. Vytvoř galerii (H->L) walks a chosen folder of full\n"
    "pictures, finds their thumbnails in a second chosen folder by the first 11\n"
    "characters, writes the page into the first one and creates there the empty\n"
    "folders low/ and high/, which the page's links point into.\n"
    "\n"
    "Options:\n"
    "  -h, --help  show this help and exit\n";
inline constexpr char kUsageOptions[]        =
    "  --version   show the version and exit\n"
    "  --          end of the options: a FOLDER after it may begin with '-'\n"
    "\n";
inline constexpr char kUsageCzech[]          =
    "Použití: fotoplet [--] [SLOŽKA]\n"
    "         fotoplet --help | --version\n"
    "Vytvoří HTML stránku s galerií z fotek z mobilu a jejich náhledů, v jednom\n"
    "okně s českými texty. Okno začne ve SLOŽCE (u souboru ve složce, ve které\n"
    "leží), jinak v aktuální složce.\n"
    "\n"
    "Vytvoř galerii (L->H) projde náhledy v podsložce low/ aktuální složky, ke\n"
    "každému najde v high/ fotku v plné kvalitě podle názvu, jinak podle\n"
    "prvních 11 znaků názvu, a stránku (index.htm) zapíše do aktuální složky.\n"
    "Vytvoř galerii (H->L) projde zvolenou složku s fotkami, k nim najde náhledy\n"
    "ve druhé zvolené složce podle prvních 11 znaků, stránku zapíše do první\n"
    "z nich a vytvoří v ní prázdné podsložky low/ a high/, na které vedou\n"
    "odkazy stránky.\n"
    "\n"
    "Volby:\n"
    "  -h, --help  vypíše tuto nápovědu a skončí\n";
inline constexpr char kUsageOptionsCzech[]   =
    "  --version   vypíše verzi a skončí\n"
    "  --          konec voleb: SLOŽKA za ním smí začínat znakem „-“\n"
    "\n";
// On Windows, between the help's option and the others.
inline constexpr char kWindowsHelp[]         = "  /?          the same as --help\n";
inline constexpr char kWindowsHelpCzech[]    = "  /?          totéž co --help\n";
inline constexpr char kManualOnWindows[]     =
    "CTIMNE.txt beside fotoplet.exe tells more, in Czech.";
inline constexpr char kManualOnWindowsCzech[] =
    "Více řekne soubor CTIMNE.txt vedle fotoplet.exe.";
inline constexpr char kManualOnLinux[]       =
    "The manual: man fotoplet (in Czech: man -L cs fotoplet).";
inline constexpr char kManualOnLinuxCzech[]  =
    "Manuál: man -L cs fotoplet (anglicky: man fotoplet).";
// The command line's errors, in English and in Czech.
inline constexpr char kUnknownOptionBefore[]      = "unknown option '";
inline constexpr char kUnknownOptionBeforeCzech[] = "neznámá volba '";
inline constexpr char kUnknownOptionAfter[]       = "'";
inline constexpr char kTooManyFolders[]           = "one folder at most, not ";  // then their number
inline constexpr char kTooManyFoldersCzech[]      = "nejvýše jedna složka, ne ";

// Start-up failures, on standard error before any window exists. A display is named
// between the first part and kNameAfter, in English or in Czech (under a Czech locale).
inline constexpr char kNoXDisplay[]           = "cannot open the X display \"";
inline constexpr char kNoXDisplayCzech[]      = "nelze otevřít displej X „";
inline constexpr char kNoWaylandSocket[]      = "cannot connect to the Wayland socket \"";
inline constexpr char kNoWaylandSocketCzech[] = "nelze se připojit k socketu Waylandu „";
inline constexpr char kNameAfter[]            = "\"";
inline constexpr char kNameAfterCzech[]       = "“";
inline constexpr char kNoCommonControls[]    = "cannot initialise the common controls";

// The Linux message box's one button (Windows' own box labels its button itself).
inline constexpr char kOkCaption[]           = "OK";

// clang-format on
