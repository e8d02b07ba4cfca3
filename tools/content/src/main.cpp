// kelvarin_content SOURCE_DIR RES_DIR   check the sources and write Res/
// kelvarin_content --check SOURCE_DIR   check only
#include <cstring>
#include <iostream>

#include "content.h"

// Exit status is 2 for a wrong argument count, 1 for faulty sources or a failed write, and 0
// otherwise.
int main(int argc, char** argv) {
    const bool checkOnly = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (!checkOnly && argc != 3) {
        std::cerr << "usage: kelvarin_content SOURCE_DIR RES_DIR\n"
                     "       kelvarin_content --check SOURCE_DIR\n";
        return 2;
    }
    content::Diag diag;
    diag.echo = true;
    const content::World world = content::LoadWorld(checkOnly ? argv[2] : argv[1], diag);
    // BuildOutput indexes places and generals without range checks, so a world with errors must
    // not get past here.
    if (!diag.Ok()) {
        std::cerr << "kelvarin_content: " << diag.Errors().size() << " error(s); nothing written\n";
        return 1;
    }
    if (checkOnly) return 0;
    const content::Output output = content::BuildOutput(world);
    // Writing stops at the first file that fails; those already written stay in place.
    if (!content::WriteOutput(output, argv[2], diag)) return 1;
    return 0;
}
