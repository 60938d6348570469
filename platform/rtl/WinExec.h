#pragma once

// The Windows call that starts a program and returns at once:
//   WinExec("explorer http://www.kalvix.example", SW_SHOW) runs xdg-open http://www.kalvix.example
// The command line is split into words at blanks and tabs; double quotes join blanks into a word and
// are dropped ('open "a b"' gives the words open, a b). The first word names the program, looked up
// on PATH unless it holds a "/": the first regular file of that name that may be executed, so a
// directory of that name is passed over; the word "explorer" (any case, ".exe" or not) stands for the
// desktop's opener of files and addresses, xdg-open. No shell reads the line, so $, `, ; and * are
// plain characters. Nothing waits for the program, and it leaves no zombie behind. The show mode is
// for a program's window and is not used here.
//
// Returns a value above 31 once the program runs; ERROR_FILE_NOT_FOUND (2) for an empty line or a
// program that is not found or cannot be started, ERROR_BAD_FORMAT (11) for a file that is no
// program, 0 when no process could be made.
unsigned WinExec(const char* commandLine, unsigned showMode);
