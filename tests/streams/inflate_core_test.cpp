// The zlib step of the inflating core, call by call.
#include "inflate_core.h"

#include <gtest/gtest.h>

#include <string>

#include "streams/zip_prueba.h"

namespace {

using zip_prueba::Deflate;

TEST(InflateCore, InflaterFunctions) {
  EXPECT_EQ(TSTREAMUNZIP_BYTESTOIN(nullptr), -1);
  EXPECT_EQ(TSTREAMUNZIP_TAKEIN(nullptr, "x"), -1);
  EXPECT_EQ(TSTREAMUNZIP_INFLATE(nullptr), -1);
  char out[100];
  EXPECT_EQ(TSTREAMUNZIP_TAKEOUT(out, 10, nullptr), -1);
  EXPECT_FALSE(TSTREAMUNZIP_ISPENDINGBUFFER(nullptr));
  TSTREAMUNZIP_INFLATEEND(nullptr);

  const std::string text = "0123456789ABCDEF";
  const std::string data = Deflate(text);
  ZState* h = TSTREAMUNZIP_INFLATEINIT();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(TSTREAMUNZIP_BYTESTOIN(h), kZBlock);
  EXPECT_EQ(TSTREAMUNZIP_INFLATE(h), 0);  // nothing to inflate yet
  EXPECT_EQ(TSTREAMUNZIP_TAKEIN(h, ""), 0);
  EXPECT_EQ(TSTREAMUNZIP_TAKEIN(h, data.substr(0, 3)), 3);
  EXPECT_EQ(TSTREAMUNZIP_TAKEIN(h, data.substr(3)), static_cast<std::int64_t>(data.size()) - 3);
  EXPECT_TRUE(TSTREAMUNZIP_ISPENDINGBUFFER(h));
  EXPECT_EQ(TSTREAMUNZIP_INFLATE(h), 16);
  EXPECT_TRUE(TSTREAMUNZIP_ISFINISHED(h));
  EXPECT_EQ(TSTREAMUNZIP_TAKEIN(h, "more"), 0);  // finished, output still pending
  EXPECT_EQ(TSTREAMUNZIP_REST(h), "");
  EXPECT_EQ(TSTREAMUNZIP_TAKEOUT(out, 10, h), 10);
  EXPECT_EQ(std::string(out, 10), "0123456789");
  EXPECT_EQ(TSTREAMUNZIP_TAKEOUT(out, 100, h), 6);
  EXPECT_EQ(std::string(out, 6), "ABCDEF");
  EXPECT_FALSE(TSTREAMUNZIP_ISPENDINGBUFFER(h));
  EXPECT_EQ(TSTREAMUNZIP_TAKEIN(h, "more"), -1);  // finished and nothing pending
  TSTREAMUNZIP_INFLATEEND(h);

  // Bytes taken in after the end of the deflate data are kept aside, as they came.
  h = TSTREAMUNZIP_INFLATEINIT();
  EXPECT_EQ(TSTREAMUNZIP_REST(h), "");
  EXPECT_EQ(TSTREAMUNZIP_TAKEIN(h, data + "PK\x07\x08 after"),
            static_cast<std::int64_t>(data.size()) + 10);
  EXPECT_EQ(TSTREAMUNZIP_INFLATE(h), 16);
  EXPECT_TRUE(TSTREAMUNZIP_ISFINISHED(h));
  EXPECT_EQ(TSTREAMUNZIP_TAKEOUT(out, 100, h), 16);
  EXPECT_EQ(TSTREAMUNZIP_REST(h), "PK\x07\x08 after");
  TSTREAMUNZIP_INFLATEEND(h);
  EXPECT_EQ(TSTREAMUNZIP_REST(nullptr), "");

  // The input block takes no more than its room.
  h = TSTREAMUNZIP_INFLATEINIT();
  const std::string big(20000, 'x');
  EXPECT_EQ(TSTREAMUNZIP_TAKEIN(h, big), kZBlock);
  EXPECT_EQ(TSTREAMUNZIP_TAKEIN(h, big), 0);
  EXPECT_EQ(TSTREAMUNZIP_BYTESTOIN(h), 0);
  EXPECT_EQ(TSTREAMUNZIP_INFLATE(h), -1);  // "xxx..." is no deflate data
  TSTREAMUNZIP_INFLATEEND(h);
}

}  // namespace
