#pragma once

#include <string>
#include <vector>

namespace rastly::e2e {

// This process's environment, as NAME=value strings.
std::vector<std::string> currentEnvironment();

struct SpawnOptions {
    bool quiet = false;           // output to /dev/null
    int closeFd = -1;             // a descriptor the child must not keep
    std::string workingDirectory; // empty: ours
    std::string errorFile;        // standard error written there instead, when given
    std::string outputFile;       // standard output written there instead, when given
    bool processGroup = false;    // in a process group of its own, stopped as a whole
};

// Starts a program that ends with this process, however this one ends, so that no server or
// program is left behind by a test that crashed.
int spawn(const std::vector<std::string> &argv, const std::vector<std::string> &env, const SpawnOptions &options = {});

// Stops a program (and its process group, when it leads one) and waits for it to end.
void stop(int pid);

} // namespace rastly::e2e
