#pragma once
// The program-wide variables of the main window's unit: the record sizes and the program
// directory, the current record and the editing state, the change markers of the files, and
// the workstation's window settings.

#include <array>
#include <cstdint>
#include <string>

#include "platform/files/file_system.h"
#include "shared/datensatz.h"

namespace quillox {

struct THauptUnit {
    // The longest wait of a lock request, in milliseconds.
    static constexpr int LockZeit = 1000;

    // Set once by the start sequence.
    int32_t SatzLaenge = 0;
    int32_t KopfLaenge = 0;
    int32_t NotizLaenge = 0;
    int32_t EndeLaenge = 0;
    std::string ProgPfad;  // the program directory with its trailing "/"
    int16_t StartupDone = 0;

    // The current record and the list.
    TSatzPuffer SatzPuffer;
    std::array<int16_t, 100> TabEntryIndex{};  // the line last selected per category
    int32_t LastShownIndex = -1;
    bool EditorEventsOn = false;
    std::string DataFileName;
    std::string TempFileName;
    platform::files::FileStamp DataFileAge;
    platform::files::FileStamp IniFileAge;

    // The record edit.
    platform::files::Handle WriteHandle = -1;
    bool RecordEditOpen = false;
    bool GotRecordLock = false;
    bool EntryChanged = false;
    bool AppendMode = false;
    int32_t TargetRecordCount = 0;
    // Whether the last write of Speichern wrote the whole record.
    bool SatzGeschrieben = false;
    // The next delete skips its question (set by a move and by a drop on the delete button).
    bool DeleteWithoutAsking = false;

    // Copy and move between categories.
    int32_t TargetTab = 0;     // the category a running copy or move appends to
    bool CopyOnDrop = false;   // a drop on another tab copies instead of moving

    // The workstation's window settings.
    int16_t SizeNotiz = 0;
    int16_t SizeBestell = 0;
    float NotizRatio = 0;
    float BestellRatio = 0;
    bool SplitterDragging = false;
    std::string WorkstationTitle;
};

}  // namespace quillox
