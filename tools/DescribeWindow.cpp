// Prints a window description as the program reads it, as TForm1's, in JSON (see
// DescriptionJson.h):
//
//   describe-window FILE
//
// A description the program would not read gets one line naming the file and the line,
// and exit status 1.

#include "DescriptionJson.h"
#include "U_QuorvanePublished.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* command = "describe-window";

// The file's bytes; throws with the system's reason when it cannot be read.
std::string FileText(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        throw std::runtime_error(std::string("cannot read ") + path + ": " + std::strerror(errno));
    std::string text;
    // On the heap: Emscripten has given a program a stack of 64 KiB since 3.1.27.
    std::vector<char> buffer(65536);
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), file)) > 0)
        text.append(buffer.data(), read);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed)
        throw std::runtime_error(std::string("cannot read ") + path + ": " + std::strerror(error));
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", command);
        return 2;
    }
    try {
        const std::string json = DescriptionJson(vcl::ParseDescription(FileText(argv[1]), argv[1]),
                                                 argv[1], TForm1Published);
        if (std::fputs(json.c_str(), stdout) < 0 || std::fflush(stdout) != 0)
            throw std::runtime_error(std::string("cannot write: ") + std::strerror(errno));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", command, error.what());
        return 1;
    }
    return 0;
}
