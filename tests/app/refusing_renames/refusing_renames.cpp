// Loaded before the C library, it makes every folder seem to be on a file system that renames nothing.
#include <cerrno>
#include <cstdio>

extern "C" {

int rename(const char*, const char*) {
    errno = EPERM;
    return -1;
}

int renameat(int, const char*, int, const char*) {
    errno = EPERM;
    return -1;
}

int renameat2(int, const char*, int, const char*, unsigned int) {
    errno = EPERM;
    return -1;
}
}
