/* The few POSIX calls that the C++ library's files and the game use and that WASI's C library leaves out. */
#pragma once

#include <dirent.h>
#include <sys/types.h>

/* WASI tells sockets of the two kinds apart, and names only the stream kind among a folder's entries. */
#ifndef DT_SOCK
#define DT_SOCK __WASI_FILETYPE_SOCKET_DGRAM
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* WASI has no permission bits: setting them succeeds and changes nothing. */
int fchmod(int descriptor, mode_t mode);
int fchmodat(int folder, const char* path, mode_t mode, int flags);

char* realpath(const char* __restrict path, char* __restrict resolved);
char* mkdtemp(char* pattern);

#ifdef __cplusplus
}
#endif
