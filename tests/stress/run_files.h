#pragma once
// The files through which the run and its workstations tell each other how far they are, all
// in the run directory:
//
//   half<ws>, done<ws>   a workstation is halfway through its share, has done it
//   checked              the run has tried the locks: the workstations may end
//   <phase><k>           the run begins this phase of its k-th pause (pause.cpp)...
//   <phase><k>.<ws>      ... and this workstation has played its part in it
//   go<k>                the pause is over

#include <string>

namespace quillox::stress {

// The phases of a pause, in order: every workstation holds still (ends what it does), the
// even ones begin a note edit, the odd ones add, the even ones leave their edits, everybody
// looks at the list.
inline constexpr const char* kPausePhases[] = {"hold", "begin", "add", "leave", "look"};
inline constexpr const char* kPauseEnd = "go";

inline std::string RunFile(const std::string& runDir, const std::string& name, int k = -1,
                           int ws = -1) {
    std::string path = runDir + "/" + name;
    if (k >= 0) path += std::to_string(k);
    if (ws >= 0) path += (k >= 0 ? "." : "") + std::to_string(ws);
    return path;
}

// Empties the directory (or creates it); the directory itself stays, since it may be a mount
// point.
void EmptyDirectory(const std::string& dir);
void Touch(const std::string& path);
bool Exists(const std::string& path);
void SleepMs(int ms);
// Waits until the file is there, for at most `seconds`; whether it came.
bool WaitFor(const std::string& path, int seconds);
// The whole file as its server has it now, "" when it cannot be read. A network client reads
// up to the length it keeps for a while and from the pages it kept of the file, also across
// opens, and says "stale" for a file another client replaced: the length is asked of the
// server, the pages are dropped first, and a stale file is opened again.
std::string ReadWholeFile(const std::string& path);

}  // namespace quillox::stress
