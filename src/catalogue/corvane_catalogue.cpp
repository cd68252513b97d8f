// corvane-catalogue: prints the menu catalogue from the tables the program itself uses, and
// which of its entries this build opens.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "catalogue_json.h"

int main(int argc, char** argv) {
    if (argc != 2 || std::strcmp(argv[1], "--json") != 0) {
        std::fprintf(stderr, "usage: %s --json\n", argv[0]);
        return 2;
    }
    // The classes the main window finds registered when it enables a dedicated entry.
    const auto built = [](const MenuEntry& e) {
        const auto names = builtDedicatedWindows();
        return e.Window && std::any_of(names.begin(), names.end(), [&](const char* name) {
                   return std::strcmp(name, e.Window) == 0;
               });
    };
    const std::string json = catalogueJson(menuCatalogue(), built);
    std::fwrite(json.data(), 1, json.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
