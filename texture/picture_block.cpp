#include "picture_block.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace {

constexpr std::size_t kHugePageBytes = std::size_t(2) << 20;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// WebAssembly's memory is one block that only grows: it has no pages to map
// on their own or to hand back.
#if defined(__EMSCRIPTEN__)
constexpr bool kPagesMapped = false;
#else
constexpr bool kPagesMapped = true;
#endif

// From half a huge page on, a block is mapped on its own.
bool MappedOnItsOwn(std::size_t size) { return kPagesMapped && !kSanitized && size >= kHugePageBytes / 2; }

std::size_t RoundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

// The block's length in whole huge pages: 6,291,456 bytes take 8 MB.
std::size_t MappedLength(std::size_t size) { return RoundUp(size, kHugePageBytes); }

// Maps 2 MB more than asked and unmaps what lies before the first 2 MB
// boundary and after the block, so that every 2 MB of the block can be one
// huge page.
std::uint8_t* MapAligned(std::size_t size)
{
    const std::size_t length = MappedLength(size);
    void* raw = mmap(nullptr, length + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    auto* const first = static_cast<std::uint8_t*>(raw);
    auto* const block = first + (RoundUp(std::uintptr_t(first), kHugePageBytes) - std::uintptr_t(first));
    auto* const end = first + length + kHugePageBytes;
    if (block > first)
        munmap(first, std::size_t(block - first));
    if (end > block + length)
        munmap(block + length, std::size_t(end - (block + length)));
#if defined(MADV_HUGEPAGE)
    madvise(block, length, MADV_HUGEPAGE); // only a hint: without it the block is as good, only slower to touch
#endif
    return block;
}

std::uint8_t* Allocate(std::size_t size)
{
    if (size == 0)
        return nullptr;
    if (MappedOnItsOwn(size))
        return MapAligned(size);
    void* block = std::calloc(size, 1);
    if (!block)
        throw std::bad_alloc();
    return static_cast<std::uint8_t*>(block);
}

void Release(std::uint8_t* data, std::size_t size) noexcept
{
    if (MappedOnItsOwn(size))
        munmap(data, MappedLength(size));
    else
        std::free(data);
}

} // namespace

PictureBlock::PictureBlock(std::size_t size) : data_(Allocate(size)), size_(size) {}

PictureBlock::PictureBlock(const PictureBlock& other) : PictureBlock(other.size_)
{
    if (size_ > 0)
        std::memcpy(data_, other.data_, size_);
}

PictureBlock::PictureBlock(PictureBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0))
{
}

PictureBlock& PictureBlock::operator=(PictureBlock other) noexcept
{
    swap(other);
    return *this;
}

PictureBlock::~PictureBlock() { Release(data_, size_); }

void PictureBlock::bringIn() noexcept
{
    constexpr std::size_t kSmallestPage = 4096;
    volatile std::uint8_t* const bytes = data_;
    for (std::size_t i = 0; i < size_; i += kSmallestPage)
        bytes[i] = bytes[i];
}

void PictureBlock::swap(PictureBlock& other) noexcept
{
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
}
