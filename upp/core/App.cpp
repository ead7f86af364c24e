/*
 * Keeps the command line, environment and exit code in one function-local static made on first
 * use, which all setters and getters share. Getters hand out references into it, which the next
 * set or load replaces.
 */
#include "App.h"

namespace Upp {

namespace {

struct AppState {
    Vector<WString> commandLine;
    Vector<std::pair<String, String>> environment;
    int exitCode = 0;
};

AppState& State()
{
    static AppState state;
    return state;
}

} // namespace

void SetCommandLine(const Vector<WString>& args)
{
    State().commandLine = args;
}

const Vector<WString>& CommandLine()
{
    return State().commandLine;
}

void LoadEnvironment(char** envp)
{
    auto& env = State().environment;
    env.Clear();
    for(char** e = envp; e && *e; ++e) {
        std::string_view entry(*e);
        // Windows keeps entries such as "=C:=C:\\"; a leading '=' belongs to the name.
        size_t eq = entry.find('=', 1);
        // "=C:=C:\\" splits at its second '=' into "=C:" and "C:\\"; an entry with no later '='
        // keeps an empty value.
        if(eq == std::string_view::npos)
            env.Add({String(entry), String()});
        else
            env.Add({String(entry.substr(0, eq)), String(entry.substr(eq + 1))});
    }
}

const Vector<std::pair<String, String>>& Environment()
{
    return State().environment;
}

void SetExitCode(int code)
{
    State().exitCode = code;
}

int GetExitCode()
{
    return State().exitCode;
}

} // namespace Upp
