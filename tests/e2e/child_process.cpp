/*
 * Starts programs by fork and exec and stops them again. The caller gets the child's pid, or -1
 * when fork fails, and has to stop it or wait for it, or the ended child stays a zombie. A child
 * that cannot open its output files, enter its folder or run the program exits with 127, which
 * shows only in its exit status.
 */
#include "child_process.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char **environ;

namespace rastly::e2e {

std::vector<std::string> currentEnvironment()
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        env.emplace_back(*e);
    return env;
}

int spawn(const std::vector<std::string> &argv, const std::vector<std::string> &env, const SpawnOptions &options)
{
    std::vector<char *> args, envp;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string &e : env)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have ended before prctl took effect, and then no signal would come; a changed
    // parent pid shows it.
    if (getppid() != parent)
        _exit(127);
    if (options.processGroup)
        setpgid(0, 0);
    if (options.closeFd >= 0)
        close(options.closeFd);
    if (options.quiet) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
    }
    // This comes after quiet, so a given file wins over /dev/null.
    for (const auto &[path, descriptor] : {std::pair{&options.errorFile, 2}, std::pair{&options.outputFile, 1}}) {
        if (path->empty())
            continue;
        const int file = open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (file < 0)
            _exit(127);
        dup2(file, descriptor);
    }
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0)
        _exit(127);
    execvpe(args[0], args.data(), envp.data());
    _exit(127);
}

void stop(int pid)
{
    if (pid <= 0)
        return;
    if (getpgid(pid) == pid)
        kill(-pid, SIGTERM);
    kill(pid, SIGTERM);
    int status = 0;
    // Looks 100 times, 20 ms apart: about two seconds to end before SIGKILL.
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return;
        usleep(20'000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

} // namespace rastly::e2e
