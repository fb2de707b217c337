#pragma once
// The names of the files in the program directory. `progPfad` ends with the path separator
// ("/" on Linux).

#include <string>

namespace quillox {

// The data file of category n: "MQQ" + n + ".MQT" (MQQ0.MQT, MQQ12.MQT).
std::string DataFileName(const std::string& progPfad, int n);
// The compacted copy of category n's data file during a delete: "Temp" + n + ".TMP".
std::string TempFileName(const std::string& progPfad, int n);
// The shared settings file "MQQLOX.INI".
std::string SetupIniName(const std::string& progPfad);

}  // namespace quillox
