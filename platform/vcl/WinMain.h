#pragma once

// The program's entry point, called by the layer's main() once the application object exists.
using HINSTANCE = void*;
using LPSTR = char*;

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
