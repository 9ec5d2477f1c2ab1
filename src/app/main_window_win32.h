// The main window's procedure and the operations that keep the window in
// step with the calendar (main_window_win32.cpp).
#pragma once

#include <windows.h>

namespace slib {

LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Title, background image, client size and shape for the displayed month
// (all of them with force), then a repaint.
void RefreshWindow(HWND hwnd, bool force);
void PaintAll(HWND hwnd);
void PaintCell(HWND hwnd, int column, int row);
void PaintFrameCells(HWND hwnd);
void ShowMainMenu(HWND hwnd, POINT client);

}  // namespace slib
