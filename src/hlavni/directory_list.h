// The contents of a directory list (DLBHigh, DLBLow), free of any toolkit: the
// current path from the root down, then the subfolders of the current directory.
// Paths and names are as os/os.h gives them: UTF-8, or the bytes on disk; a list
// shows them with text::ForDisplayOnOneLine and opens exactly the folder shown.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct DirectoryEntry {
  std::string name;  // the root's own path, or a folder's name
  std::string path;  // the folder the entry opens
  int level;         // indentation steps from the root
  bool open;         // part of the current path (an open folder) or a subfolder (closed)
};

class DirectoryList {
 public:
  // Shows `directory`, an absolute path.
  explicit DirectoryList(std::string directory);

  const std::string& Directory() const { return directory_; }
  const std::vector<DirectoryEntry>& Entries() const { return entries_; }
  // The entry of Directory() itself: the last open one.
  int CurrentIndex() const { return current_; }

  // Makes the entry's folder the list's directory and the process's current
  // directory: nothing to say. When it cannot be entered (gone since it was listed,
  // no permission), both stay as they were, the entries are read anew and the result
  // is the message that says why, naming the folder, as for a folder given otherwise.
  std::optional<std::string> Open(int index);

 private:
  void Read();

  std::string directory_;
  std::vector<DirectoryEntry> entries_;
  int current_ = 0;
};

// `path` (valid UTF-8) shortened to fit `width` as `measure` counts it: leading folders
// give way to `ellipsis` (the one the toolkit draws elsewhere: "…" or "..."), then the
// root (os::SplitPath finds it), then the end of the last name.
std::string ShortenPath(const std::string& path, int width,
                        const std::function<int(const std::string&)>& measure, char separator,
                        const std::string& ellipsis);
