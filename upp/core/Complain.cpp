/*
 * Builds the program's stderr lines from a prefix that SetProgramName can replace, and makes
 * untrusted text printable on one line.
 */
#include "Complain.h"

#include <cstdio>
#include <utility>

namespace Upp {

namespace {

std::string programName = "quorvel"; // prefix of our lines on stderr

} // namespace

void SetProgramName(std::string name)
{
    programName = std::move(name);
}

void Complain(const std::string& what)
{
    std::string line = programName + ": " + what + "\n";
    // The whole line goes to stdio in one fwrite call, not in pieces.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

std::string Printable(std::string_view text)
{
    std::string out(text);
    for(char& c : out)
        if(static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return out;
}

} // namespace Upp
