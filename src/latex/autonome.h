// The complete document that compiles as is: the preamble and the picture of one dialect, in the
// standalone class that crops the page to the drawing. The command line writes it with --standalone
// and compiles it for --pdf and --svg; the editor's preview compiles it after each change.
#pragma once

#include <string>

// The document of the current diagram in the dialect (which the export sets as modeTikz); expects the
// node discovery of a paint to have run, as every export does. The host's clipboard sink is left as
// it was.
std::string documentAutonome(bool tikz);

// The text one export command hands to the clipboard, taken with the sink pointed at a string; the
// host's sink is given back, also when the command throws.
std::string texteDe(void (*commande)());
