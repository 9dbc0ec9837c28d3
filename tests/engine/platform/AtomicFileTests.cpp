/*
 * Exercises AtomicFile's static calls on real files, each test in a temporary folder of its own.
 * The calls share one scheme: Write goes through a second path, given by TempPath, before the
 * target changes; Read takes anything left at that path for an unfinished write and deletes it;
 * KeepAside moves a file to its own name plus a suffix. WriteBytes and ReadBytes set up and
 * inspect files without going through the class under test.
 */
#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/TempFolder.h"

using engine::AtomicFile;
using engine::FileReadResult;
using enginetest::ReadBytes;
using enginetest::WriteBytes;

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(AtomicFile, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
  enginetest::TempFolder dir;
  const auto file = dir.path() / "save.bin";
  ASSERT_TRUE(AtomicFile::Write(file, Bytes(1000, 7)));
  ASSERT_TRUE(AtomicFile::Write(file, Bytes{1, 2, 3}));  // shorter: nothing of the old one remains
  EXPECT_EQ(ReadBytes(file), (Bytes{1, 2, 3}));
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(file)));
  // The temporary has to share the target's folder, because a rename is atomic only within one
  // file system.
  EXPECT_EQ(AtomicFile::TempPath(file).parent_path(), dir.path());

  std::string error;
  // Write does not create missing folders; it returns false and names the path in the message.
  EXPECT_FALSE(AtomicFile::Write(dir.path() / "no-such-folder" / "save.bin", Bytes{1}, &error));
  EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
}

TEST(AtomicFile, ReadIgnoresAndRemovesAnUnfinishedWrite) {
  enginetest::TempFolder dir;
  const auto file = dir.path() / "save.bin";
  // A crash after part of the temporary was written, before the rename.
  WriteBytes(AtomicFile::TempPath(file), Bytes{9, 9});
  // With only the temporary present the result is Missing: the bytes 9, 9 must not pass for a
  // save.
  EXPECT_EQ(AtomicFile::Read(file).status, FileReadResult::Status::Missing);
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(file)));

  ASSERT_TRUE(AtomicFile::Write(file, Bytes{1, 2}));
  WriteBytes(AtomicFile::TempPath(file), Bytes{9});
  FileReadResult read = AtomicFile::Read(file);
  EXPECT_EQ(read.status, FileReadResult::Status::Ok);
  EXPECT_EQ(read.bytes, (Bytes{1, 2}));
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(file)));
}

TEST(AtomicFile, ReadFailsOnFoldersAndOversizedFiles) {
  enginetest::TempFolder dir;
  EXPECT_EQ(AtomicFile::Read(dir.path()).status, FileReadResult::Status::Failed);
  const auto file = dir.path() / "big.bin";
  WriteBytes(file, Bytes(101, 0));
  // The limit is inclusive: 101 bytes fail against 100 and pass against 101.
  FileReadResult read = AtomicFile::Read(file, 100);
  EXPECT_EQ(read.status, FileReadResult::Status::Failed);
  EXPECT_TRUE(read.bytes.empty());
  EXPECT_NE(read.error.find("too large"), std::string::npos);
  EXPECT_EQ(AtomicFile::Read(file, 101).status, FileReadResult::Status::Ok);
}

TEST(AtomicFile, KeepAsideReplacesAnOlderCopy) {
  enginetest::TempFolder dir;
  const auto file = dir.path() / "save.bin";
  WriteBytes(file, Bytes{1});
  WriteBytes(dir.path() / "save.bin.bad", Bytes{0});
  EXPECT_EQ(AtomicFile::KeepAside(file, ".bad"), dir.path() / "save.bin.bad");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(ReadBytes(dir.path() / "save.bin.bad"), Bytes{1});
  EXPECT_TRUE(AtomicFile::KeepAside(file, ".bad").empty());  // nothing left to move
}

}  // namespace
