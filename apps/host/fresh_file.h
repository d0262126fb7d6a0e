// The files the live host writes (the recording, the call log) are never written over:
// a name that exists already (an earlier script, the plug-in file being run, a file of the
// user's) is left as it is and the file goes beside it under a fresh name.
#pragma once

#include <cstdio>
#include <string>

namespace live {

// Creates path for writing ("\n" line ends on every platform), or, when it exists, the
// first of NAME-2.EXT ... NAME-100.EXT that does not, each created anew so that no file
// made meanwhile is taken either; made is the file created. Null, with error naming the
// file, for a device name or when no file can be made.
std::FILE *createFresh(const std::string &path, std::string &made, std::string &error);

}  // namespace live
