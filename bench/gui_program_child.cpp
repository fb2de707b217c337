/*
 * Runs the program on the Qt back end as a child that obeys commands from standard input and
 * answers each with one line on standard output. RunGuiChild starts the program, reports, then
 * loops: it times Switch or Search together with the Qt events that follow, and reports again.
 * Both commands go through the application's Dispatch, as user input would. Memory figures are
 * read after the time is taken, so they don't add to it.
 */
#include "gui_program_child.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "main/haupt.h"
#include "main/program.h"
#include "platform/files/posix_file_system.h"
#include "platform/forms/tab_set.h"
#include "platform/nls/clock.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_printer_device.h"
#include "reports/su_fenst.h"

namespace quillox::bench {

namespace {

using Clock = std::chrono::steady_clock;

// A figure of /proc/self/status in KiB ("VmRSS", "VmHWM").
long StatusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The number starts after the colon; atol skips the blanks before it and stops at the
        // unit, so "VmRSS:   51200 kB" gives 51200.
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    }
    return -1;
}

// std::endl matters here: output to a pipe is buffered, and the parent blocks until the line
// arrives.
void Report(const std::string& what) {
    std::cout << what << ' ' << StatusKiB("VmRSS") << ' ' << StatusKiB("VmHWM") << std::endl;
}

void Switch(TProgram& program) {
    platform::forms::TTabSet& tabs = *program.Haupt->TabSet1;
    // Holds for exactly two tabs: 0 becomes 1 and 1 becomes 0.
    const int other = 1 - tabs.TabIndex();
    program.Application.Dispatch([&] { tabs.UserClickTab(other); });
}

// Inside the search window's modal loop the term is typed and Return given (SuStart); the box
// that tells that nothing was found is answered by a Qt timer, as soon as it is open.
void Search(TProgram& program) {
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            // The timer keeps firing each millisecond, so a box not yet visible is simply tried
            // again.
            if (!box || !box->isVisible() || box->buttons().isEmpty()) continue;
            box->buttons().front()->click();
            return;
        }
    });
    answer.start(1);
    TSuFenst& su = *program.SuFenst;
    program.Application.Dispatch([&] {
        // Posted before the window opens, because SuchFenstShow returns only when the modal loop
        // has ended.
        program.Application.Post([&su] {
            su.Edit1->UserSetText("Nirgendwo");
            su.RadioGroup1->SetItemIndex(TSuFenst::kGlobal);
            su.SuStart(nullptr);
        });
        program.Haupt->SuchFenstShow(nullptr);
    });
}

}  // namespace

int RunGuiChild(int argc, char** argv, const std::string& dir) {
    QApplication qtApplication(argc, argv);
    platform::qt::QtBackend backend;
    platform::files::PosixFileSystem files;
    platform::nls::SystemClock clock;
    platform::qt::QtPrinterDevice printer;
    TProgram program({backend, files, clock, printer, dir + "/", {}});
    backend.SetApplication(program.Application);
    if (!program.Start()) return 1;
    QApplication::processEvents();
    Report("shown");

    std::string command;
    // End of input ends the loop like "quit", so the child does not outlive a parent that closed
    // the pipe.
    while (std::getline(std::cin, command) && command != "quit") {
        const auto start = Clock::now();
        if (command == "switch") Switch(program);
        if (command == "search") Search(program);
        QApplication::processEvents();
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start);
        Report("done " + std::to_string(ns.count()));
    }
    // The lines and windows need not be freed one by one.
    std::cout.flush();
    std::_Exit(0);
}

}  // namespace quillox::bench
