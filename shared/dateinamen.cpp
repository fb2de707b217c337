/*
 * Joins names by plain concatenation: no separator is added to the path, and the category number
 * is not padded.
 */
#include "shared/dateinamen.h"

namespace quillox {

std::string DataFileName(const std::string& progPfad, int n) {
    return progPfad + "MQQ" + std::to_string(n) + ".MQT";
}

std::string TempFileName(const std::string& progPfad, int n) {
    return progPfad + "Temp" + std::to_string(n) + ".TMP";
}

std::string SetupIniName(const std::string& progPfad) { return progPfad + "MQQLOX.INI"; }

}  // namespace quillox
