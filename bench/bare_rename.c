/* The bare baseline of the renaming run: for files f000001.dat ... of a folder, an lstat of the
   new name (the existence test) and a rename that never replaces, to f<i><i>.dat with the
   counter in six digits. Usage: bare_rename FOLDER COUNT */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s FOLDER COUNT\n", argv[0]);
    return 2;
  }
  const char* folder = argv[1];
  const long count = strtol(argv[2], NULL, 10);
  char from[4096], to[4096];
  struct stat st;
  long renamed = 0;
  for (long i = 1; i <= count; ++i) {
    snprintf(from, sizeof from, "%s/f%06ld.dat", folder, i);
    snprintf(to, sizeof to, "%s/f%06ld%06ld.dat", folder, i, i);
    if (lstat(to, &st) == 0) continue; /* taken: skipped */
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) != 0) {
      perror(from);
      return 1;
    }
    ++renamed;
  }
  return renamed == count ? 0 : 1;
}
