#include "loading_round.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

LoadingRound::~LoadingRound()
{
#if defined(__GLIBC__)
    malloc_trim(0); // its answer, whether any memory went back, asks nothing of the caller
#endif
}
