// memset as WebAssembly's fill instruction. The C library's memset is a loop
// of word stores; a Start fills tens of megabytes (every picture block is
// zero-filled when it is made, by calloc), which the browser's fill does at
// the speed of the machine's own. The compiler makes the body one
// memory.fill (bulk memory is on for the whole build), never a call.

#include <cstddef>

extern "C" void* memset(void* destination, int value, std::size_t count)
{
    __builtin_memset(destination, value, count);
    return destination;
}
