#pragma once
// What every stress run starts with in its data directory: the shared settings with four
// categories (two order categories, a notes category and the throwaway last category, an
// order category) and, in category 0, the hot entries that every workstation edits at once
// and nobody deletes.

#include <string>
#include <vector>

namespace quillox::stress {

inline constexpr int kCategories = 4;
inline constexpr int kNotesCategory = 2;
inline constexpr int kThrowaway = 3;
inline constexpr int kHotCategory = 0;

// The articles of the hot entries, records 0 to 2 of category 0.
const std::vector<std::string>& HotArticles();
// The tab names the categories start with.
const std::vector<std::string>& StartTabs();

// Empties `dir` (or creates it) and writes the settings file and the hot entries into it.
void PrepareData(const std::string& dir);

std::string DataFile(const std::string& dir, int cat);

}  // namespace quillox::stress
