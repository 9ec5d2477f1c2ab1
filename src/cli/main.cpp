// rcal: the command-line companion of the calendar.
#include "cli/command.h"

int main(int argc, char** argv) { return rcal::Main(argc, argv); }
