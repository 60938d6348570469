#pragma once

#include <QApplication>

#include <memory>

// Creates Qt's application object. When no window system can be reached (no display, or one that does
// not answer), Qt would abort with a core dump; instead this says in one line on standard error that the
// program needs a graphical display and ends the process with status 1.
std::unique_ptr<QApplication> StartGui(int& argc, char** argv);
