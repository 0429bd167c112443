// The inputs of one gallery run, gathered from the window at the click.
#pragma once

#include <string>

struct GallerySettings {
  std::string fileName = "index.htm";  // the page's file name, never a folder
  std::string title = "Galerie fotografii ze Siemensu S55";
  std::string bgColor = "000080";  // colours: up to six characters, used unchecked
  std::string textColor = "C0C0C0";
  std::string linkColor = "FFFFFF";
  std::string vlinkColor = "C0C0C0";
  std::string alinkColor = "C0C0C0";
  bool openWhenDone = true;
};
