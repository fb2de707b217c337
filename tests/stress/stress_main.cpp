// The stress run of several workstations on one directory, each its own process.
//
//   quillox_stress run <dir> <workstations> <seconds> [<operations each>] [--dir <path>]...
//       prepares <dir>, starts the workstations, kills workstation 0 with SIGKILL halfway
//       through its share (of the seconds, or of the operations when they are given), lets
//       the others finish, checks the files against their journals and prints the figures;
//       exits 0 when nothing was lost, torn, duplicated, changed or left locked. Each --dir
//       is <dir> by another path (another mount of the same directory, say); the workstations
//       take them in turn, workstation n the (n mod count)th.
//   quillox_stress workstation <dir> <ws> <until-ns> <operations> <seed>
//       one workstation (started by run).

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "check.h"
#include "journal.h"
#include "workstation.h"

namespace {

using namespace quillox::stress;

constexpr int kKategorien = 3;

void Vorbereiten(const std::string& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/MQQLOX.INI", std::ios::binary)
        << "[TabsSection]\r\nTabAnzahl=3\r\n"
           "TabNr0=Bestellung\r\nBestell0=True\r\n"
           "TabNr1=Lager\r\nBestell1=True\r\n"
           "TabNr2=Notizen\r\nBestell2=False\r\n"
           "[LieferSection]\r\nLieferAnzahl=1\r\nLieferant0=Marrowquist\r\n";
}

pid_t Starte(const char* self, const std::string& dir, int ws, int64_t bis, int64_t ops) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const std::string wsText = std::to_string(ws);
    const std::string bisText = std::to_string(bis);
    const std::string opsText = std::to_string(ops);
    const std::string seed = std::to_string(1000 + ws * 7919 + (bis % 100000));
    execl(self, self, "workstation", dir.c_str(), wsText.c_str(), bisText.c_str(),
          opsText.c_str(), seed.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

bool AlleFertig(const std::string& dir, int workstations, int getoetet) {
    for (int ws = 0; ws < workstations; ++ws) {
        if (ws != getoetet && !std::filesystem::exists(dir + "/done" + std::to_string(ws))) {
            return false;
        }
    }
    return true;
}

int Lauf(const char* self, const std::string& dir, int workstations, int sekunden, int64_t ops,
         const std::vector<std::string>& wege) {
    Vorbereiten(dir);
    const int64_t start = MonotonicNs();
    const int64_t bis = ops > 0 ? 0 : start + int64_t{sekunden} * 1'000'000'000;
    std::vector<pid_t> pids;
    for (int ws = 0; ws < workstations; ++ws) {
        const std::string& weg = wege.empty() ? dir : wege[ws % wege.size()];
        pids.push_back(Starte(self, weg, ws, bis, ops));
    }

    // Workstation 0 dies halfway through its run, in the middle of whatever it does.
    constexpr int kGetoetet = 0;
    const auto haelfte = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden * 10 + 60);
    while (!std::filesystem::exists(dir + "/half" + std::to_string(kGetoetet)) &&
           std::chrono::steady_clock::now() < haelfte) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pids[kGetoetet], SIGKILL);

    const auto grenze = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden * 20 + 60);
    while (!AlleFertig(dir, workstations, kGetoetet) && std::chrono::steady_clock::now() < grenze) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const bool fertig = AlleFertig(dir, workstations, kGetoetet);
    // While the survivors wait idle, nobody may hold a lock on a data file.
    const int gesperrt = GesperrteDateien(dir, kKategorien);
    std::ofstream(dir + "/checked") << "checked\n";

    int abgestuerzt = 0;
    for (int ws = 0; ws < workstations; ++ws) {
        int status = 0;
        waitpid(pids[ws], &status, 0);
        if (ws != kGetoetet && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) ++abgestuerzt;
    }

    TBefund befund = Pruefe(dir, kKategorien, workstations, kGetoetet);
    befund.gesperrt = gesperrt;
    const double dauer = static_cast<double>(MonotonicNs() - start) / 1e9;
    std::printf("workstations %d (workstation %d killed), %.1f s\n", workstations, kGetoetet, dauer);
    std::printf("operations %d, confirmed %d, confirmed entries %d\n", befund.operationen,
                befund.bestaetigt, befund.eintraege);
    std::printf("lost %d, torn %d, duplicated %d, wrong content %d, unconfirmed %d, "
                "locked files %d, stuck scripts %d\n",
                befund.verloren, befund.zerrissen, befund.doppelt, befund.falsch, befund.fremd,
                befund.gesperrt, befund.haenger);
    for (std::size_t i = 0; i < befund.meldungen.size() && i < 40; ++i) {
        std::printf("  %s\n", befund.meldungen[i].c_str());
    }
    if (!fertig) std::printf("a workstation did not finish in time\n");
    if (abgestuerzt) std::printf("%d surviving workstations ended abnormally\n", abgestuerzt);
    return befund.Gut() && fertig && abgestuerzt == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 6 && args[0] == "workstation") {
        TWorkstationPlan plan;
        plan.dir = args[1];
        plan.ws = std::stoi(args[2]);
        plan.untilNs = std::stoll(args[3]);
        plan.maxOps = std::stoll(args[4]);
        plan.seed = static_cast<uint32_t>(std::stoul(args[5]));
        return RunWorkstation(plan);
    }
    if (args.size() >= 4 && args[0] == "check") {
        const TBefund befund = Pruefe(args[1], kKategorien, std::stoi(args[2]), std::stoi(args[3]));
        for (const std::string& m : befund.meldungen) std::printf("%s\n", m.c_str());
        return befund.Gut() ? 0 : 1;
    }
    if (args.size() >= 4 && args[0] == "run") {
        int64_t ops = 0;
        std::vector<std::string> wege;
        for (std::size_t i = 4; i < args.size(); ++i) {
            if (args[i] == "--dir" && i + 1 < args.size()) {
                wege.push_back(args[++i]);
            } else {
                ops = std::stoll(args[i]);
            }
        }
        return Lauf(argv[0], args[1], std::stoi(args[2]), std::stoi(args[3]), ops, wege);
    }
    std::fprintf(stderr,
                 "usage: %s run <dir> <workstations> <seconds> [<operations each>] "
                 "[--dir <path>]...\n",
                 argv[0]);
    return 2;
}
