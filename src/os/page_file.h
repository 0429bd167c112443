// The page file, and the name under which Windows stores a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace os {

// A page file written whole or not at all, in text mode: each "\n" reaches the disk
// as CR LF. It is written as a new file beside the page and put in the page's
// place by Commit, so that until then the old page stays as it was; the new file is
// what the old page was (its owner, group, permissions and ACL; on Windows its
// attributes and creation time too). Where it could not be (another user's page in
// a shared folder, a folder that takes no new file, a page with other hard links,
// on Windows a page held open without delete sharing), the page is written in
// place, its old bytes kept aside and put back when the page is not committed.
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
  // Closes the new file and puts it in place of the page; false, with the new file
  // removed (or the old bytes put back) and the old page kept, when any of that
  // fails or nothing was begun.
  bool Commit();
  // Closes and removes the new file (or puts the old bytes back); the old page stays.
  void Discard();

 private:
  // Written in place: the old bytes back, the page closed. False when they could
  // not all be put back.
  bool Restore();

  std::intptr_t handle_ = -1;  // the new file, or the page written in place
  std::intptr_t folder_ = -1;  // POSIX: the page's folder, in which the names below lie
  std::string temporary_;      // the new file's name (Windows: its path)
  std::string target_;         // the page's, a link followed to where it points
  std::string text_;           // the last block written, with CR LF; its room is reused
  std::size_t unsynced_ = 0;   // POSIX: bytes written since their writing out was begun
  bool inPlace_ = false;       // whether the page itself is written
  std::string old_;            // in place: the old page's bytes
};

// The path under which a file created as `path` is stored: on Windows without the
// dots and spaces that end its last name, which Windows drops ("index.htm." is
// stored as "index.htm"); a long-form path ("\\?\...") and a last name of dots and
// spaces alone stay as they are. Elsewhere `path` itself.
std::string StoredName(const std::string& path);

}  // namespace os
