/*
 * Passes the command line to lanceExport, whose return value becomes the exit status.
 */
#include "app/export_cli.h"

int main(int argc, char** argv) {
    return lanceExport(argc, argv);
}
