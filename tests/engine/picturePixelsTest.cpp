#include "engine/render/imageFile.hpp"
#include "util/memoryUse.hpp"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

std::size_t takenFromTheHeap()
{
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// Whether the pages of those bytes are still mapped.
bool isMapped(const std::uint8_t* bytes, std::size_t count)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(bytes) / page * page;
    std::vector<unsigned char> resident(count / page + 2);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the address of pages, not of an object.
    return mincore(reinterpret_cast<void*>(first), reinterpret_cast<std::uintptr_t>(bytes) + count - first,
                   resident.data()) == 0;
}

} // namespace

// A decoded picture's pixels lay in the heap: once freed, a backdrop's kept the heap's pages, and a trim gave them back
// with the heap held, while the client's thread waited for it 6 to 17 ms a frame; the decoders' own surfaces, taken
// and freed in the heap, had it wait too.
TEST(PicturePixels, ALargePicturesTakeNothingFromTheHeapAndTheirPagesGoBackWhenItGoes)
{
    setHeapRules();
    constexpr int side = 1024;
    const Path folder = std::filesystem::temp_directory_path() / ("vermilion-pixels-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(
        imageFile::save(Bitmap{side, side, PixelBytes(std::size_t{4} * side * side, 200)}, folder / "large.png"));

    // Nor do the surfaces that the library decodes into: the heap does not grow while they are held.
    const std::size_t heapBefore = mallinfo2().arena;
    const std::size_t before = takenFromTheHeap();
    auto large = imageFile::load(folder / "large.png");
    ASSERT_TRUE(large);
    const std::uint8_t* const pixels = large->pixels.data();
    const std::size_t bytes = large->pixels.size();
    EXPECT_LT(takenFromTheHeap(), before + bytes / 8);
    EXPECT_LT(mallinfo2().arena, heapBefore + bytes / 2);
    EXPECT_EQ(large->pixels[bytes - 1], 200);
    EXPECT_TRUE(isMapped(pixels, bytes));

    large.reset();
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         isMapped(pixels, bytes) && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(isMapped(pixels, bytes));
    std::filesystem::remove_all(folder);
}
