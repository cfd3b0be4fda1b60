#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rastly::e2e {

// What the private desktop sessions of the tests share: files, commands and a bus of their own.
std::string readFile(const std::string &path);

// The sizes of a process's shared-memory mappings of the name (memfd_create's), from its maps.
std::vector<long> sharedMappings(int pid, const std::string &name);
// A path in the temporary folder for this test process alone: suites run side by side do not
// share it.
std::string temporaryPath(const std::string &name);
// Removes a folder and what it holds. A file that a process still ending removes meanwhile
// (a compositor's lock) is no error.
void removeTree(const std::string &path);
void writeFile(const std::string &path, const std::string &text);

// Runs a command to its end; its standard output, through the file, when it succeeded.
std::optional<std::string> runToItsEnd(const std::vector<std::string> &command, const std::vector<std::string> &env,
                                       const std::string &outputFile);

// A D-Bus daemon of the test's own (of the given type: "session" or "system"), listening on a
// socket in the folder that every user may use; its process, and its address once it listens.
struct PrivateBus {
    int pid = -1;
    std::string address;
};
std::optional<PrivateBus> startPrivateBus(const std::string &folder, const std::string &type);

// A window as a compositor keeps it.
struct DesktopWindow {
    std::string title, appId;
    int x, y, width, height; // the frame, in the compositor's logical pixels
    bool minimised, fullScreen, focused, attention, shown;
    bool transient; // a dialog of another window
};
// The windows of a JSON array of objects with the members' names.
std::vector<DesktopWindow> windowsFromJson(const std::string &json);
// The windows in words, for a failure's message.
std::string described(const std::vector<DesktopWindow> &windows);

} // namespace rastly::e2e
