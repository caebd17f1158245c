#pragma once
// Every test program's main: a QApplication on the offscreen platform.
// Test programs link ostrel_testsupport and define no main of their own.
