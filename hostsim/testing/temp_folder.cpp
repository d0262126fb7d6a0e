/*
 * Creates a uniquely named folder and deletes it with its contents on destruction. Construction
 * either leaves an existing folder in path_ or ends the program.
 */
#include "hostsim/testing/temp_folder.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <system_error>

namespace hostsim {

TempFolder::TempFolder(const std::string &prefix) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    std::random_device seed;
    std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed());
    // create_directory answers false for a name that exists: the folder is ours alone.
    for (int attempt = 0; !ec && attempt < 100; ++attempt) {
        // Holds a dash, twelve hex digits from the 48-bit mask and the terminator, 14 characters
        // in all. A taken folder name leads to another attempt, while a file system error ends the
        // loop.
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, "-%012llx",
                      static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
        std::filesystem::path candidate = base / (prefix + suffix);
        if (std::filesystem::create_directory(candidate, ec)) {
            path_ = candidate;
            return;
        }
    }
    std::fprintf(stderr, "cannot create a temporary folder for %s in %s: %s\n", prefix.c_str(),
                 base.string().c_str(), ec ? ec.message().c_str() : "every name was taken");
    std::abort();
}

TempFolder::~TempFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace hostsim
