#pragma once

#include <cstddef>
#include <cstdint>

// The bytes of one picture, zero-filled when they are made.
//
// A program that makes its pictures afresh, megabytes each, and hands the
// memory back to the system between rounds of loads (LoadingRound) meets new
// pages every time. Taken 4 kB at a time a 2048 x 1024 map (6,291,456 bytes)
// costs 1536 page faults, and on a virtual machine a fault can cost 15
// microseconds: 23 ms. So a block of 1 MB or more is mapped from the system
// on its own, in whole huge pages of 2 MB, aligned to them and marked for
// them: the same map costs 4 faults (and takes 8 MB). Such memory comes
// zero-filled from the system, so nothing clears it again, and freeing it
// hands it back at once. Smaller blocks, and every block in a build with the
// address sanitizer (which watches only the ordinary allocator's blocks),
// come from the ordinary allocator.
class PictureBlock {
public:
    PictureBlock() noexcept = default;
    // Throws std::bad_alloc when the memory cannot be had.
    explicit PictureBlock(std::size_t size);
    PictureBlock(const PictureBlock& other);
    PictureBlock(PictureBlock&& other) noexcept;
    PictureBlock& operator=(PictureBlock other) noexcept;
    ~PictureBlock();

    std::uint8_t* data() noexcept { return data_; }
    const std::uint8_t* data() const noexcept { return data_; }
    std::size_t size() const noexcept { return size_; }

    void swap(PictureBlock& other) noexcept;

    // Has the system map every page of the block now, as a first write would
    // (its bytes stay zero), so that whoever writes it later meets no fresh
    // page: for memory made ahead of the moment it is needed.
    void bringIn() noexcept;

private:
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};
