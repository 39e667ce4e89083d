#pragma once

// The whole command line of voltaro-export: arguments, files, settings, export and exit status
// (0 done, 1 a file, 2 usage, 3 the TeX chain). Callable more than once in one process, so the
// argument and file handling can be driven with many command lines; when a Qt application already
// exists (such a caller's), it is used instead of starting one.
int lanceExport(int argc, char** argv);
