// Build-time helper: writes the program's four embedded bzip2 blocks, byte for
// byte, as seed files for the decompression fuzz targets.
//
// Usage: write_list_blocks OUTPUT_DIR
#include "embedded_lists.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if(argc != 2) {
        std::fprintf(stderr, "usage: write_list_blocks OUTPUT_DIR\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    for(int i = 0; i < EmbeddedListTable.count; ++i) {
        std::string name = EmbeddedListTable.names[i];
        for(char& c : name)
            if(c == ' ')
                c = '-';
        std::ofstream out(dir / (name + ".bz2"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(EmbeddedListTable.blocks[i]), EmbeddedListTable.sizes[i]);
        if(!out) {
            std::fprintf(stderr, "cannot write %s\n", (dir / name).c_str());
            return 1;
        }
    }
    return 0;
}
