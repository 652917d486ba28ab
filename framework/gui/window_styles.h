// Window styles of frames and pop-up windows, with the Windows values (a
// frame's maximise and minimise boxes share their bits with the tab stop
// and group styles of controls, as on Windows).
#pragma once

#include <cstdint>

#include "framework/gui/win_defs.h"

enum : uint32_t {
  WS_OVERLAPPED = 0x00000000u,
  WS_POPUP = 0x80000000u,
  WS_VISIBLE = 0x10000000u,
  WS_CLIPSIBLINGS = 0x04000000u,
  WS_CLIPCHILDREN = 0x02000000u,
  WS_CAPTION = 0x00C00000u,
  WS_DLGFRAME = 0x00400000u,
  WS_SYSMENU = 0x00080000u,
  WS_THICKFRAME = 0x00040000u,
  WS_MINIMIZEBOX = 0x00020000u,
  WS_MAXIMIZEBOX = 0x00010000u,
  WS_OVERLAPPEDWINDOW = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
};

// Extended styles.
enum : uint32_t { WS_EX_TOPMOST = 0x00000008u, WS_EX_TOOLWINDOW = 0x00000080u };

// ShowWindow commands beyond the plain ones.
enum : int { SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3, SW_SHOWNOACTIVATE = 4, SW_MINIMIZE = 6, SW_SHOWMINNOACTIVE = 7, SW_RESTORE = 9 };

// EvSize kinds.
enum : unsigned { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };
