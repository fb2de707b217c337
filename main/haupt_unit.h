#pragma once
// The program-wide variables of the main window's unit: the record sizes and the program
// directory, the current record and the editing state, the change markers of the files, and
// the workstation's window settings.

#include <array>
#include <cstdint>
#include <string>

#include "platform/files/file_system.h"
#include "shared/datenbank.h"
#include "shared/datensatz.h"
#include "shared/window_context.h"

namespace quillox {

struct THauptUnit {
    // The longest wait of a lock request, in milliseconds.
    static constexpr int LockZeit = TWindowContext::LockZeit;
    // The longest wait of a list load or a scan for a delete elsewhere that holds the file
    // (the wait box shows after LockZeit); a compaction of a million entries takes seconds.
    int LoadWait = 30000;

    explicit THauptUnit(platform::files::FileSystem& fs)
        : Datenbank(fs, LockZeit), TargetDatenbank(fs, LockZeit) {}

    // Set once by the start sequence.
    int32_t SatzLaenge = 0;
    int32_t KopfLaenge = 0;
    int32_t NotizLaenge = 0;
    int32_t EndeLaenge = 0;
    std::string ProgPfad;  // the program directory with its trailing "/"
    int16_t StartupDone = 0;

    // The current record and the list.
    TSatzPuffer SatzPuffer;
    // The line last selected per category. A data file has no limit of its own on its
    // records, so the line numbers are full 32-bit numbers.
    std::array<int32_t, 100> TabEntryIndex{};
    int32_t LastShownIndex = -1;
    // The line's handler has just loaded the list for the line it shows and runs again for it:
    // the list is as fresh as it can be, also when its load was cut short.
    bool LineReloaded = false;
    // The entry as the editors show it: as last read for them, or as last written from them.
    // A command that changes the entry first makes sure that the file still holds this.
    TSatzInhalt ShownEntry;
    bool EditorEventsOn = false;
    platform::files::FileStamp IniFileAge;
    // Settings read at a tick, while a record edit was open, that the editor strip of the
    // current category has not been laid out for yet (its kind or its captions may differ).
    bool LayoutDue = false;

    // The current category's data file with the record edit on it, and the target of a copy
    // or move, which an append edit writes to while AppendMode is set.
    TDatenbank Datenbank;
    TDatenbank TargetDatenbank;
    bool AppendMode = false;
    // The append of a move: its locks stay held after the write, until the source's delete
    // decided whether the copy stays.
    bool HoldAppend = false;
    // Whether the last write of Speichern wrote the whole record.
    bool RecordWritten = false;
    // The settings dialog is open, or closed and its result not yet read: the categories the
    // main window shows may no longer be those of the settings.
    bool SettingsDialogOpen = false;
    // The next delete skips its question (set by a drop on the delete button).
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
