// The program's entry point: start-up only.

#include "shell/ApplicationMain.h"

int main(int argc, char** argv) {
    return ApplicationMain(argc, argv);
}
