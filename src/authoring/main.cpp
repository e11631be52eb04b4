/*
 * Hands the command line to AuthoringTools::Main, whose result becomes the exit code.
 */
#include "authoring/AuthoringTools.h"

int main(int argc, char** argv) { return AuthoringTools::Main(argc, argv); }
