/*
 * Hands free heap memory back to the system through glibc's malloc_trim.
 */
#include "platform/memory.h"

#include <malloc.h>

namespace platform::Memory {

void GiveBackFree() {
    malloc_trim(0);
}

}  // namespace platform::Memory
