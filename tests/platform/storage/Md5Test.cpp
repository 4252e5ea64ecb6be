/*
 * Checks md5Hex against the well-known digests of empty input and "abc".
 */
#include "platform/storage/Md5.hpp"

namespace boxcar::test {

TEST(Md5Test, GivesTheKnownDigests) {
    EXPECT_EQ(md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
    // The view ends before "def", so its length must count, not a terminator.
    EXPECT_EQ(md5Hex(std::string_view("abcdef").substr(0, 3)), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace boxcar::test
