#pragma once
// What a stress run puts into its mix beyond what every run does, each with the rules the
// check then holds the program to. Every run adds, edits notes, customers and quantities
// (three entries by every workstation at once), steps, deletes (F4 and a drop on the delete
// button), copies and moves (the chooser and a drag onto a tab), switches categories and lets
// the timers tick, with one workstation killed halfway.

#include <string>
#include <vector>

namespace quillox::stress {

struct TSwitches {
    // Every workstation's disk fills up now and then (a write that needs new room is cut
    // short) and its reads of the data files fail now and then.
    bool faults = false;
    // A move refused with a message (or dropped) must have changed nothing, and the workstation
    // tries a refused one again, as the message asks.
    bool moves = false;
    // The last workstation removes the throwaway last category in the settings dialog and
    // adds it again, under a new name each time.
    bool removals = false;
    // The killed workstation dies by itself: in an add that writes its record in more than one
    // piece, else inside a delete between its mark and its replacement; the next delete in that
    // category must clear what it left.
    bool crash = false;
    // An operation that ends without a message and without its effect on the screen (the
    // keys typed gone, F4 doing nothing) is a fault.
    bool dropped = false;
};

// Takes "--faults" and the others into `switches`; false for any other word.
bool TakeSwitch(const std::string& word, TSwitches& switches);
// The words that give these switches, as TakeSwitch takes them.
std::vector<std::string> SwitchWords(const TSwitches& switches);

}  // namespace quillox::stress
