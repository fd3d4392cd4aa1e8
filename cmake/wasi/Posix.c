/* The POSIX calls of posix_extra.h and sys/statvfs.h, on what WASI gives. */
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

#include "posix_extra.h"

int fchmod(int descriptor, mode_t mode) {
    (void)mode;
    struct stat info;
    return fstat(descriptor, &info);
}

int fchmodat(int folder, const char* path, mode_t mode, int flags) {
    (void)mode;
    struct stat info;
    return fstatat(folder, path, &info, flags);
}

/* WASI paths hold no symbolic links that a game's files would use, so the path is resolved by its words alone:
   joined to the working folder, "." dropped and ".." taking one step back. */
char* realpath(const char* restrict path, char* restrict resolved) {
    char joined[PATH_MAX];
    char out[PATH_MAX];
    if (!path) {
        errno = EINVAL;
        return NULL;
    }
    if (path[0] == '/') {
        joined[0] = 0;
    } else if (!getcwd(joined, sizeof joined)) {
        return NULL;
    }
    if (strlen(joined) + strlen(path) + 2 > sizeof joined) {
        errno = ENAMETOOLONG;
        return NULL;
    }
    strcat(joined, "/");
    strcat(joined, path);

    size_t length = 0;
    char* rest = NULL;
    for (char* part = strtok_r(joined, "/", &rest); part; part = strtok_r(NULL, "/", &rest)) {
        if (strcmp(part, ".") == 0) continue;
        if (strcmp(part, "..") == 0) {
            while (length > 0 && out[length - 1] != '/') --length;
            if (length > 0) --length;
            continue;
        }
        out[length++] = '/';
        memcpy(out + length, part, strlen(part));
        length += strlen(part);
    }
    if (length == 0) out[length++] = '/';
    out[length] = 0;

    struct stat info;
    if (stat(out, &info) != 0) return NULL;
    if (!resolved && !(resolved = malloc(length + 1))) return NULL;
    return strcpy(resolved, out);
}

/* The X's at the end of the pattern become letters until a folder of that name can be made. */
char* mkdtemp(char* pattern) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    enum { Tries = 100 };
    const size_t length = strlen(pattern);
    if (length < 6 || strcmp(pattern + length - 6, "XXXXXX") != 0) {
        errno = EINVAL;
        return NULL;
    }
    for (int attempt = 0; attempt < Tries; ++attempt) {
        unsigned char noise[6];
        if (getentropy(noise, sizeof noise) != 0) return NULL;
        for (int i = 0; i < 6; ++i) pattern[length - 6 + i] = letters[noise[i] % (sizeof letters - 1)];
        if (mkdir(pattern, 0700) == 0) return pattern;
        if (errno != EEXIST) return NULL;
    }
    errno = EEXIST;
    return NULL;
}

int statvfs(const char* restrict path, struct statvfs* restrict info) {
    (void)path;
    (void)info;
    errno = ENOSYS;
    return -1;
}

int fstatvfs(int descriptor, struct statvfs* info) {
    (void)descriptor;
    (void)info;
    errno = ENOSYS;
    return -1;
}
