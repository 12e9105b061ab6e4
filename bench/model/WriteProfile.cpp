// Writes the encoding of the played profile to the file named on the command line.
#include "PlayedProfile.h"

#include <fstream>
#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: model_bench_profile FILE\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << PlayedProfile().Encode();
    return out ? 0 : 1;
}
