// contentfmt: writes the content files in their one shape (see ContentFormatter.h).
//
//   contentfmt [--check] [--fix] PATH...
//
// PATH is a file or a folder, whose ".json" files are taken at any depth, in name
// order. Without --check, every file out of shape is rewritten in place; --fix also
// rewrites the enumerations that scene and template files give by number to their
// names. --check writes nothing and lists the files out of shape, a numeric
// enumeration included. A folder's file ".contentfmt-skip" names files of that
// folder to leave alone, one a line ('#' starts a comment): test fixtures that are
// broken on purpose. Exits 0 when every file is (now) in shape, 1 when one is not or
// does not parse, 2 on a bad command line.

#include "tools/contentfmt/ContentFormatter.h"

#include "platform/content/TextFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSkipFile = ".contentfmt-skip";

struct Options {
    bool check = false;
    bool fix = false;
    std::vector<fs::path> paths;
};

int Usage() {
    std::fprintf(stderr, "usage: contentfmt [--check] [--fix] PATH...\n");
    return 2;
}

// The names a folder's skip file lists.
std::set<std::string> SkippedIn(const fs::path& folder) {
    std::set<std::string> names;
    std::ifstream in(folder / kSkipFile);
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        names.insert(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
    }
    return names;
}

std::vector<fs::path> FilesUnder(const fs::path& path) {
    std::vector<fs::path> files;
    if (fs::is_regular_file(path)) {
        files.push_back(path);
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        if (SkippedIn(entry.path().parent_path()).contains(entry.path().filename().string())) continue;
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0) options.check = true;
        else if (std::strcmp(argv[i], "--fix") == 0) options.fix = true;
        else if (argv[i][0] == '-') return Usage();
        else options.paths.emplace_back(argv[i]);
    }
    if (options.paths.empty()) return Usage();

    int files = 0;
    int outOfShape = 0;
    int broken = 0;
    int faults = 0;
    for (const fs::path& root : options.paths) {
        if (!fs::exists(root)) {
            std::fprintf(stderr, "contentfmt: %s does not exist\n", root.c_str());
            ++broken;
            continue;
        }
        for (const fs::path& path : FilesUnder(root)) {
            ++files;
            std::string text;
            if (!TextFiles::Read(path.string(), text)) {
                std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
                ++broken;
                continue;
            }
            const ContentFormatter::Result result =
                ContentFormatter::Format(text, path.filename().string(), options.fix && !options.check);
            if (!result.parsed) {
                std::fprintf(stderr, "%s: is not valid JSON, left as it is: %s\n", path.c_str(), result.error.c_str());
                ++broken;
                continue;
            }
            for (const std::string& fault : result.faults) std::fprintf(stderr, "%s: %s\n", path.c_str(), fault.c_str());
            faults += static_cast<int>(result.faults.size());
            if (result.text == text) continue;
            ++outOfShape;
            if (options.check) {
                std::fprintf(stderr, "%s: is out of shape\n", path.c_str());
            } else if (!TextFiles::Write(path.string(), result.text)) {
                std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
                ++broken;
            } else if (result.named > 0) {
                std::printf("%s: rewritten, %d enumerations named\n", path.c_str(), result.named);
            } else {
                std::printf("%s: rewritten\n", path.c_str());
            }
        }
    }
    if (options.check && (outOfShape > 0 || faults > 0))
        std::fprintf(stderr,
                     "contentfmt: %d of %d files out of shape, %d enumeration faults; `contentfmt --fix PATH...` "
                     "rewrites them (numbers without a name and unknown names need a person)\n",
                     outOfShape, files, faults);
    else if (!options.check && faults > 0)
        std::fprintf(stderr, "contentfmt: %d enumeration faults left%s\n", faults,
                     options.fix ? " (numbers without a name and unknown names need a person)" : "; --fix names numbers");
    const bool inShape = broken == 0 && faults == 0 && (!options.check || outOfShape == 0);
    return inShape ? 0 : 1;
}
