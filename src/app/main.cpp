/*
 * Hands the command line to Boot::Main and returns its exit status.
 */
#include "app/Boot.h"

int main(int argc, char** argv) { return Boot::Main(argc, argv); }
