// The inputs of one gallery run, gathered from the window at the click.
#pragma once

#include <string>

// The settings a run takes when the user changes nothing. GallerySettings starts
// from them, and the window's edits and check box show them when it opens.
inline constexpr char kDefaultFileName[] = "index.htm";
inline constexpr char kDefaultTitle[] = "Galerie fotografii ze Siemensu S55";
inline constexpr char kDefaultBgColor[] = "000080";
inline constexpr char kDefaultTextColor[] = "C0C0C0";
inline constexpr char kDefaultLinkColor[] = "FFFFFF";
inline constexpr char kDefaultVlinkColor[] = "C0C0C0";
inline constexpr char kDefaultAlinkColor[] = "C0C0C0";
inline constexpr bool kDefaultOpenWhenDone = true;

struct GallerySettings {
  // The page's file name as typed; it may begin with folders ("out/g.htm").
  std::string fileName = kDefaultFileName;
  std::string title = kDefaultTitle;
  std::string bgColor = kDefaultBgColor;  // colours: up to six characters, used unchecked
  std::string textColor = kDefaultTextColor;
  std::string linkColor = kDefaultLinkColor;
  std::string vlinkColor = kDefaultVlinkColor;
  std::string alinkColor = kDefaultAlinkColor;
  bool openWhenDone = kDefaultOpenWhenDone;
};
