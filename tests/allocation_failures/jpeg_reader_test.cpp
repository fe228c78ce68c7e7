// The JPEG reader when one of its own allocations fails part-way: the
// library's memory goes back all the same.
#include "failing_new.h"

#include "platform/jpeg_reader.h"
#include "platform/out_of_memory.h"
#include "support/heap_in_use.h"
#include "support/image_fixtures.h"

#include <gtest/gtest.h>

// The library had taken in the whole progressive picture (8 MB of
// coefficients) when the row buffer could not be had; the std::bad_alloc
// went past the reader's cleanup and the memory stayed taken.
TEST(JpegReaderAllocationFailure, TheLibrarysMemoryIsFreedWhenAnAllocationThrows)
{
    const QByteArray file = fixtures::MakeProgressiveCmykJpeg(1024, 1024);
    ASSERT_TRUE(DecodeJpeg(file).ok());

    const qint64 before = HeapBytesInUse();
    Result<QImage> image = QImage();
    int refused = 0;
    {
        // The row buffer takes 4 KB; nothing else of the reader's own comes
        // from operator new at that size.
        const FailingNew failing(4096);
        image = CatchingOutOfMemory([&] { return DecodeJpeg(file); });
        refused = failing.refused();
    }
    ASSERT_GT(refused, 0) << "no allocation of the reader failed: the test no longer reaches the path";
    ASSERT_FALSE(image.ok());
    EXPECT_TRUE(IsOutOfMemory(image.error())) << image.message().toStdString();
    EXPECT_LT(HeapBytesInUse() - before, 1 << 20);
}
