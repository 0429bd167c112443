// The platform services the gallery and the window use. Every text crossing this
// interface is UTF-8. On POSIX systems a name is the bytes on disk, kept as they
// are even when they are not valid UTF-8, so that every file can still be opened;
// on Windows names are converted from and to UTF-16 here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// Joins a folder and a name in a path.
extern const char kPathSeparator[];

// Sets up what the whole process needs once, at start-up: a write that fails
// (a file-size limit, a reader gone away) is reported to its caller, never a signal.
void PrepareProcess();

// Room for the large arrays of a run (a folder's names, their order): a block of a
// megabyte or more is taken from the system in 2 MiB pages where it offers them, so
// that filling it costs a few page faults rather than one per 4 KiB. Smaller blocks
// come from operator new. Throws std::bad_alloc when there is no room.
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* block, std::size_t bytes);

template <class T>
struct LargeAllocator {
  using value_type = T;
  LargeAllocator() = default;
  template <class U>
  LargeAllocator(const LargeAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) { FreeLarge(block, n * sizeof(T)); }
  friend bool operator==(const LargeAllocator&, const LargeAllocator&) { return true; }
  friend bool operator!=(const LargeAllocator&, const LargeAllocator&) { return false; }
};
template <class T>
using LargeVector = std::vector<T, LargeAllocator<T>>;

// The names of a folder in one block of bytes, with where each lies in it: a
// listing of many names makes a few allocations, not one per name.
class NameList {
 public:
  // Where one name lies in the block.
  struct Span {
    uint32_t at, size;
  };
  class Iterator {
   public:
    Iterator(const NameList& list, std::size_t i) : list_(&list), i_(i) {}
    std::string_view operator*() const { return (*list_)[i_]; }
    Iterator& operator++() {
      list_->Prefetch(++i_ + kAhead);
      return *this;
    }
    bool operator!=(const Iterator& other) const { return i_ != other.i_; }

   private:
    const NameList* list_;
    std::size_t i_;
  };

  std::size_t size() const { return spans_.size(); }
  bool empty() const { return spans_.empty(); }
  std::string_view operator[](std::size_t i) const { return At(spans_[i]); }
  std::string_view At(Span span) const {
    return std::string_view(bytes_.data() + span.at, span.size);
  }
  Iterator begin() const { return Iterator(*this, 0); }
  Iterator end() const { return Iterator(*this, spans_.size()); }

  // The names lie in the order the system gave them, not in the list's: a walk over
  // the list asks for the bytes of the name kAhead places on early, so that it does
  // not wait for each one.
  static constexpr std::size_t kAhead = 8;
  void Prefetch(std::size_t i) const {
#if defined(__GNUC__)
    if (i < spans_.size()) __builtin_prefetch(bytes_.data() + spans_[i].at);
#endif
  }

  // Empties the list; its room stays for the next listing.
  void Clear();
  void Reserve(std::size_t names, std::size_t bytes);
  void Add(std::string_view name) {
    spans_.push_back({static_cast<uint32_t>(bytes_.size()), static_cast<uint32_t>(name.size())});
    bytes_.insert(bytes_.end(), name.data(), name.data() + name.size());
  }
  // Keeps the names for which keep(name) is true, in their order.
  template <class Keep>
  void Filter(Keep keep) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < spans_.size(); ++i) {
      Prefetch(i + kAhead);
      const Span span = spans_[i];
      if (keep(At(span))) spans_[kept++] = span;
    }
    spans_.resize(kept);
  }
  std::vector<std::string> ToVector() const;

  // The spans, in the list's order, for putting the names in order; their room may
  // serve the sort while they are put in order.
  LargeVector<Span>& spans() { return spans_; }

 private:
  LargeVector<char> bytes_;
  LargeVector<Span> spans_;
};

// Names of the plain files in `folder`, in the order the platform lists them;
// folders, hidden and system files are left out. No such folder (or a file under
// its name) lists nothing; false, with nothing listed, when the folder is there but
// cannot be read. The list's room is reused.
bool ListPlainFiles(const std::string& folder, NameList& names);
std::vector<std::string> ListPlainFiles(const std::string& folder);

// Names of the folders in `folder` (a symbolic link to one counts), in the same order;
// hidden folders are left out. Empty when the folder cannot be read.
std::vector<std::string> ListSubfolders(const std::string& folder);

// A page file written whole or not at all, in text mode: each "\n" reaches the disk
// as CR LF. It is written as a new file beside the page and put in the page's
// place by Commit, so that until then the old page stays as it was.
class PageFile {
 public:
  PageFile() = default;
  PageFile(const PageFile&) = delete;
  PageFile& operator=(const PageFile&) = delete;
  ~PageFile();  // a file not committed is discarded

  // Begins a new page for `path`: false when no page can be written there. Only a
  // regular file is replaced: a FIFO, a device, a folder, a file that cannot be
  // written or (on Windows) a reserved name such as "CON" is refused, without
  // blocking. A page that is a symbolic link is written where the link points.
  bool Create(const std::string& path);
  // Writes all of `data`; false when any of it could not be written.
  bool Write(const char* data, std::size_t size);
  // Closes the new file and puts it in place of the page, with the old page's
  // permissions; false, with the new file removed and the old page kept, when any
  // of that fails or nothing was begun.
  bool Commit();
  // Closes and removes the new file; the old page stays.
  void Discard();

 private:
  std::intptr_t handle_ = -1;  // the new file
  std::intptr_t folder_ = -1;  // POSIX: the page's folder, in which the names below lie
  std::string temporary_;      // the new file's name (Windows: its path)
  std::string target_;         // the page's, a link followed to where it points
  std::string text_;           // the last block written, with CR LF; its room is reused
};

// The path under which a file created as `path` is stored: on Windows without the
// dots and spaces that end its last name, which Windows drops ("index.htm." is
// stored as "index.htm"); a long-form path ("\\?\...") and a last name of dots and
// spaces alone stay as they are. Elsewhere `path` itself.
std::string StoredName(const std::string& path);

bool CreateFolder(const std::string& path);
// The absolute path of the current directory; "" when it has none (it was deleted).
std::string CurrentDirectory();
bool ChangeCurrentDirectory(const std::string& path);

// Hands `path` to the user's default program for it; does not wait, failure is silent.
void OpenWithDefaultProgram(const std::string& path);

// What a path names: nothing that can be reached, a folder, or something else that
// exists (a file, a device).
enum class PathKind { Missing, Folder, Other };
PathKind KindOf(const std::string& path);

// Why a folder could not be made the current directory.
enum class FolderProblem { Entered, Missing, NotAFolder, Denied, Failed };
// Makes `path` the current directory, or says why it cannot; a path of any length.
FolderProblem EnterFolder(const std::string& path);

// Where the program's own texts go on a terminal.
enum class Stream { Output, Error };
// Tells the user who started the program `text` (UTF-8, "\n" a line break) on
// `stream`. On Windows, where a window program has no streams unless it was given
// them, the text goes to the console the program was started from, or when there
// is none to a message box captioned `caption` (with the error icon for
// Stream::Error). False when it could not be written.
bool TellUser(Stream stream, const std::string& text, const std::string& caption);

// The program's arguments after its own name, in UTF-8 (on Windows read from the
// wide command line, so that every name arrives whole, and with the backslash
// that a quoted path's closing quote made into a '"' given back: "D:\Fotky\").
std::vector<std::string> Arguments(int argc, char** argv);

// Whether the user's language is Czech: the language of the locale's messages on
// POSIX systems, the user's interface language on Windows.
bool UserLanguageIsCzech();

}  // namespace os
