// The processor time other programs take on the cores this process may run on, so that a benchmark
// run on a shared machine says how much of its cores it had: the busy time of those cores (from
// /proc/stat) less this process's own processor time.
#pragma once

#include "bench/BenchTiming.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sched.h>
#include <unistd.h>

namespace benchothers {

// The busy seconds of the cores this process may run on since boot: user, nice, system, interrupt
// and stolen time, without idle and waiting time. 0 when /proc/stat cannot be read.
inline double BusySeconds() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return 0;
    std::ifstream stat("/proc/stat");
    const double tick = double(sysconf(_SC_CLK_TCK));
    double busy = 0;
    std::string line;
    while (std::getline(stat, line)) {
        // Lines "cpuN user nice system idle iowait irq softirq steal ...": the total "cpu" line has no number.
        if (line.compare(0, 3, "cpu") != 0 || line.size() < 4 || line[3] < '0' || line[3] > '9') continue;
        std::istringstream fields(line.substr(3));
        int cpu = -1;
        double user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0;
        fields >> cpu >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal;
        if (cpu >= 0 && cpu < CPU_SETSIZE && CPU_ISSET(cpu, &allowed))
            busy += (user + nice + system + irq + softirq + steal) / tick;
    }
    return busy;
}

// Measures from its making: the cores other programs kept busy on this process's cores, on average.
class Others {
public:
    Others() : mStart(benchtiming::Clock::now()), mBusy(BusySeconds()), mOwn(benchtiming::ProcessCpuSeconds()) {}
    double CoresBusy() const {
        const double wall = benchtiming::Seconds(mStart);
        const double others = (BusySeconds() - mBusy) - (benchtiming::ProcessCpuSeconds() - mOwn);
        return wall > 0 && others > 0 ? others / wall : 0;
    }

private:
    benchtiming::Clock::time_point mStart;
    double mBusy;
    double mOwn;
};

}  // namespace benchothers
