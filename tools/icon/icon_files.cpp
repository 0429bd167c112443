#include "icon_files.h"

#include <algorithm>
#include <cstddef>

namespace {

using Bytes = std::vector<std::uint8_t>;

void PutLe16(Bytes& out, unsigned value) {
  out.push_back(value & 0xFF);
  out.push_back((value >> 8) & 0xFF);
}

void PutLe32(Bytes& out, unsigned value) {
  PutLe16(out, value & 0xFFFF);
  PutLe16(out, value >> 16);
}

void PutBe32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back((value >> shift) & 0xFF);
}

// One icon image: BITMAPINFOHEADER, BGRA rows bottom up, then the AND mask, which
// is set where the picture is transparent.
Bytes IcoImage(const Picture& icon) {
  const unsigned maskStride = ((icon.width + 31) / 32) * 4;
  Bytes out;
  PutLe32(out, 40);
  PutLe32(out, icon.width);
  PutLe32(out, icon.height * 2);  // the colour rows and the mask rows
  PutLe16(out, 1);
  PutLe16(out, 32);
  for (int i = 0; i < 6; ++i) PutLe32(out, 0);
  for (int y = icon.height - 1; y >= 0; --y) {
    for (int x = 0; x < icon.width; ++x) {
      const std::uint8_t* p = &icon.pixels[(static_cast<std::size_t>(y) * icon.width + x) * 4];
      out.insert(out.end(), {p[2], p[1], p[0], p[3]});
    }
  }
  for (int y = icon.height - 1; y >= 0; --y) {
    Bytes row(maskStride, 0);
    for (int x = 0; x < icon.width; ++x) {
      if (icon.pixels[(static_cast<std::size_t>(y) * icon.width + x) * 4 + 3] == 0) {
        row[x / 8] |= 0x80 >> (x % 8);
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// A PNG chunk: length, type, data, and the CRC of type and data.
void PutChunk(Bytes& out, const char type[5], const Bytes& data) {
  PutBe32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBe32(out, Crc32(&out[start], out.size() - start));
}

// A zlib stream of stored (uncompressed) deflate blocks.
Bytes StoredZlib(const Bytes& data) {
  Bytes out = {0x78, 0x01};
  std::size_t at = 0;
  do {
    const std::size_t length = std::min<std::size_t>(data.size() - at, 0xFFFF);
    out.push_back(at + length == data.size() ? 1 : 0);  // the last block's flag
    PutLe16(out, static_cast<unsigned>(length));
    PutLe16(out, static_cast<unsigned>(~length & 0xFFFF));
    out.insert(out.end(), data.begin() + at, data.begin() + at + length);
    at += length;
  } while (at < data.size());
  std::uint32_t a = 1, b = 0;  // Adler-32
  for (std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBe32(out, (b << 16) | a);
  return out;
}

}  // namespace

Bytes EncodeIco(const std::vector<Picture>& pictures) {
  Bytes out;
  PutLe16(out, 0);  // reserved, type 1 (icon), the number of images
  PutLe16(out, 1);
  PutLe16(out, static_cast<unsigned>(pictures.size()));
  std::vector<Bytes> images;
  for (const Picture& picture : pictures) images.push_back(IcoImage(picture));
  unsigned offset = 6 + 16 * static_cast<unsigned>(pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    out.push_back(pictures[i].width & 0xFF);  // 256 is written as 0
    out.push_back(pictures[i].height & 0xFF);
    out.push_back(0);  // no palette
    out.push_back(0);
    PutLe16(out, 1);   // planes
    PutLe16(out, 32);  // bits a pixel
    PutLe32(out, static_cast<unsigned>(images[i].size()));
    PutLe32(out, offset);
    offset += static_cast<unsigned>(images[i].size());
  }
  for (const Bytes& image : images) out.insert(out.end(), image.begin(), image.end());
  return out;
}

Bytes EncodePng(const Picture& picture) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBe32(header, picture.width);
  PutBe32(header, picture.height);
  header.push_back(8);                           // bits a channel
  header.push_back(picture.depth == 4 ? 6 : 2);  // RGBA or RGB
  header.insert(header.end(), {0, 0, 0});        // deflate, filters, no interlace
  PutChunk(out, "IHDR", header);

  const std::size_t stride = static_cast<std::size_t>(picture.width) * picture.depth;
  Bytes rows;
  for (int y = 0; y < picture.height; ++y) {
    rows.push_back(0);  // no filter
    const auto row = picture.pixels.begin() + y * stride;
    rows.insert(rows.end(), row, row + stride);
  }
  PutChunk(out, "IDAT", StoredZlib(rows));
  PutChunk(out, "IEND", {});
  return out;
}
