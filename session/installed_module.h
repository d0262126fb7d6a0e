// The module a program of the package loads unless told otherwise: the installed one,
// found from the program's own place (bin/../plugins/vesk.so), when the program runs from
// an install; else the one of the build tree it was built in.
#pragma once

#include <string>

namespace session {

// fromProgram: the installed module's path relative to the program's folder;
// buildTree: the build tree's module.
std::string defaultModule(const std::string &fromProgram, const std::string &buildTree);

}  // namespace session
