#include "platform/sqlite/wal_image.h"

#include <cstdint>
#include <vector>

namespace fr {
namespace {

// The log's layout: a 32-byte header, then frames of a 24-byte header and
// one page each; every number big-endian.
constexpr std::size_t kHeader = 32;
constexpr std::size_t kFrameHeader = 24;
constexpr std::uint32_t kMagic = 0x377f0682;  // the low bit: checksums of big-endian words

std::uint32_t Big(const std::string& b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) << 24 | std::uint32_t(std::uint8_t(b[at + 1])) << 16 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 8 | std::uint32_t(std::uint8_t(b[at + 3]));
}
std::uint32_t Little(const std::string& b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

// The log's running checksum over `n` bytes (a multiple of 8) from `at`.
void Sum(const std::string& b, std::size_t at, std::size_t n, bool big, std::uint32_t& s0, std::uint32_t& s1) {
  for (std::size_t i = at; i < at + n; i += 8) {
    s0 += (big ? Big(b, i) : Little(b, i)) + s1;
    s1 += (big ? Big(b, i + 4) : Little(b, i + 4)) + s0;
  }
}

void ApplyFrames(std::string& database, const std::string& wal) {
  if (wal.size() < kHeader) return;
  const std::uint32_t magic = Big(wal, 0);
  if ((magic & ~1u) != kMagic) return;
  const bool big = magic & 1u;
  const std::uint32_t pageSize = Big(wal, 8);
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return;
  std::uint32_t s0 = 0, s1 = 0;
  Sum(wal, 0, 24, big, s0, s1);
  if (s0 != Big(wal, 24) || s1 != Big(wal, 28)) return;
  const std::uint32_t salt0 = Big(wal, 16), salt1 = Big(wal, 20);
  struct Frame {
    std::uint32_t page;
    std::size_t at;
  };
  std::vector<Frame> pending;
  const std::size_t frameSize = kFrameHeader + pageSize;
  for (std::size_t at = kHeader; at + frameSize <= wal.size(); at += frameSize) {
    const std::uint32_t page = Big(wal, at), pagesAfterCommit = Big(wal, at + 4);
    if (page == 0 || Big(wal, at + 8) != salt0 || Big(wal, at + 12) != salt1) break;
    Sum(wal, at, 8, big, s0, s1);
    Sum(wal, at + kFrameHeader, pageSize, big, s0, s1);
    if (s0 != Big(wal, at + 16) || s1 != Big(wal, at + 20)) break;
    pending.push_back({page, at + kFrameHeader});
    if (pagesAfterCommit == 0) continue;
    // A commit: its transaction and every one before it are whole.
    for (const Frame& f : pending) {
      const std::size_t offset = std::size_t(f.page - 1) * pageSize;
      if (database.size() < offset + pageSize) database.resize(offset + pageSize, '\0');
      database.replace(offset, pageSize, wal, f.at, pageSize);
    }
    pending.clear();
    database.resize(std::size_t(pagesAfterCommit) * pageSize, '\0');
  }
}

}  // namespace

void ApplyLog(std::string& database, const std::string& wal) {
  ApplyFrames(database, wal);
  // The file's header says whether it keeps a log (2) or not (1); the
  // image has none.
  if (database.size() >= 20) database[18] = database[19] = 1;
}

}  // namespace fr
