// Running the independent tools (ImageMagick, ffprobe, ffmpeg...) on what the tests make.
#include "tests/support/ExternalTools.h"

#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// Forks and executes a tool, gathering its two output streams through pipes; IdentifySize parses
// what it prints, and ImageMagickPixels needs a size first because raw RGBA carries none. An
// exitCode of -1 means that the tool did not run or was ended by a signal.
CommandResult RunCommand(const std::vector<std::string>& argv) {
    CommandResult run;
    int out[2], err[2];
    if (argv.empty() || pipe(out) != 0) return run;
    if (pipe(err) != 0) {
        close(out[0]);
        close(out[1]);
        return run;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        int in = open("/dev/null", O_RDONLY);
        if (in >= 0) dup2(in, 0);
        close(out[0]);
        close(out[1]);
        close(err[0]);
        close(err[1]);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only if execvp failed. _exit skips the exit handlers and buffered output copied
        // from the test process; 127 is the shell's code for a command not found.
        _exit(127);
    }
    // While the parent held a write end, the pipes would never report their end.
    close(out[1]);
    close(err[1]);
    if (pid < 0) {
        close(out[0]);
        close(err[0]);
        return run;
    }
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    char buf[65536];
    // Both pipes are drained together; a child blocked on a full one would otherwise never finish
    // the other.
    while (open > 0 && poll(fds, 2, -1) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, size_t(n));
            } else {
                close(fds[i].fd);
                // poll skips negative descriptors.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::optional<IdentifiedSize> IdentifySize(const std::string& path) {
    CommandResult r = RunCommand({"identify", "-format", "%w %h\n", path + "[0]"});
    IdentifiedSize s;
    if (r.exitCode != 0 || std::sscanf(r.out.c_str(), "%d %d", &s.width, &s.height) != 2) return std::nullopt;
    return s;
}

std::optional<fixtures::Pixels> ImageMagickPixels(const std::string& path, bool upright) {
    std::optional<IdentifiedSize> size;
    if (upright) {
        // The size is taken after turning: a 40 x 30 picture on its side becomes 30 x 40.
        CommandResult r = RunCommand({"convert", path + "[0]", "-auto-orient", "-format", "%w %h\n", "info:"});
        IdentifiedSize s;
        if (r.exitCode == 0 && std::sscanf(r.out.c_str(), "%d %d", &s.width, &s.height) == 2) size = s;
    } else {
        size = IdentifySize(path);
    }
    if (!size) return std::nullopt;
    std::vector<std::string> argv{"convert", path + "[0]"};
    if (upright) argv.push_back("-auto-orient");
    argv.insert(argv.end(), {"-depth", "8", "rgba:-"});
    CommandResult r = RunCommand(argv);
    size_t expected = size_t(size->width) * size->height * 4;
    // A 40 x 30 picture must give exactly 4800 bytes.
    if (r.exitCode != 0 || r.out.size() != expected) return std::nullopt;
    fixtures::Pixels p{size->width, size->height, std::vector<uint8_t>(r.out.begin(), r.out.end())};
    return p;
}

}  // namespace testsupport
