// Running ImageMagick on fixture files.
#include "tests/support/ExternalTools.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

CommandResult RunCommand(const std::vector<std::string>& argv) {
    CommandResult result;
    int pipeFds[2];
    if (argv.empty() || pipe(pipeFds) != 0) return result;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], 1);
        int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, 2);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return result;
    }
    char buf[65536];
    ssize_t n;
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) result.out.append(buf, size_t(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::optional<IdentifiedSize> IdentifySize(const std::string& path) {
    CommandResult r = RunCommand({"identify", "-format", "%w %h\n", path + "[0]"});
    IdentifiedSize s;
    if (r.exitCode != 0 || std::sscanf(r.out.c_str(), "%d %d", &s.width, &s.height) != 2) return std::nullopt;
    return s;
}

std::optional<fixtures::Pixels> ImageMagickPixels(const std::string& path) {
    auto size = IdentifySize(path);
    if (!size) return std::nullopt;
    CommandResult r = RunCommand({"convert", path + "[0]", "-depth", "8", "rgba:-"});
    size_t expected = size_t(size->width) * size->height * 4;
    if (r.exitCode != 0 || r.out.size() != expected) return std::nullopt;
    fixtures::Pixels p{size->width, size->height, std::vector<uint8_t>(r.out.begin(), r.out.end())};
    return p;
}

}  // namespace testsupport
