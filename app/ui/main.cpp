// VomakL: one match of the naval grid game per run.
#include "app/ui/startup.h"

int main(int argc, char** argv) {
    return vomakl::runProgram(argc, argv);
}
