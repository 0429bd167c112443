// Where a gallery's pictures lie: the two folders a page links into, beside the
// page, and the ending of a picture's name.
#pragma once

inline constexpr char kLowFolderName[] = "low";    // the thumbnails
inline constexpr char kHighFolderName[] = "high";  // the full-quality pictures
inline constexpr char kPictureExtension[] = ".jpg";
