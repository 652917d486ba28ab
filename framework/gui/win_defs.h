// Window styles, notification codes and results with the Windows values, so
// that dialog templates and handlers read as they would on Windows.
#pragma once

#include <cstdint>

class TModule;  // resources are looked up by number only; the module is not used
using TResId = int;

// Window styles of a template control (the high 16 bits).
inline constexpr uint32_t WS_CHILD = 0x40000000u;   // a dialog template: embedded in its parent's window
inline constexpr uint32_t WS_HIDDEN = 0x20000000u;  // not a Windows style: the control starts hidden
inline constexpr uint32_t WS_DISABLED = 0x08000000u;
inline constexpr uint32_t WS_BORDER = 0x00800000u;
inline constexpr uint32_t WS_VSCROLL = 0x00200000u;
inline constexpr uint32_t WS_HSCROLL = 0x00100000u;
inline constexpr uint32_t WS_GROUP = 0x00020000u;
inline constexpr uint32_t WS_TABSTOP = 0x00010000u;

// Control styles (the low 16 bits; their meaning depends on the control kind).
inline constexpr uint32_t BS_DEFPUSHBUTTON = 0x0001u;

inline constexpr uint32_t SS_LEFT = 0x0000u;
inline constexpr uint32_t SS_CENTER = 0x0001u;
inline constexpr uint32_t SS_RIGHT = 0x0002u;
inline constexpr uint32_t SS_LEFTNOWORDWRAP = 0x000Cu;
inline constexpr uint32_t SS_NOPREFIX = 0x0080u;

inline constexpr uint32_t ES_MULTILINE = 0x0004u;
inline constexpr uint32_t ES_AUTOVSCROLL = 0x0040u;
inline constexpr uint32_t ES_AUTOHSCROLL = 0x0080u;
inline constexpr uint32_t ES_READONLY = 0x0800u;
inline constexpr uint32_t ES_WANTRETURN = 0x1000u;

inline constexpr uint32_t LBS_NOTIFY = 0x0001u;
inline constexpr uint32_t LBS_SORT = 0x0002u;
inline constexpr uint32_t LBS_MULTIPLESEL = 0x0008u;
inline constexpr uint32_t LBS_USETABSTOPS = 0x0080u;
inline constexpr uint32_t LBS_NOINTEGRALHEIGHT = 0x0100u;
inline constexpr uint32_t LBS_EXTENDEDSEL = 0x0800u;
inline constexpr uint32_t LBS_DISABLENOSCROLL = 0x1000u;

inline constexpr uint32_t CBS_SIMPLE = 0x0001u;
inline constexpr uint32_t CBS_DROPDOWN = 0x0002u;
inline constexpr uint32_t CBS_DROPDOWNLIST = 0x0003u;
inline constexpr uint32_t CBS_TYPEMASK = 0x0003u;
inline constexpr uint32_t CBS_SORT = 0x0100u;

// Notification codes a control sends to its parent with its id.
enum : int {
  BN_CLICKED = 0,
  EN_SETFOCUS = 0x0100,
  EN_KILLFOCUS = 0x0200,
  EN_CHANGE = 0x0300,
  LBN_SELCHANGE = 1,
  LBN_DBLCLK = 2,
  LBN_SETFOCUS = 4,
  LBN_KILLFOCUS = 5,
  CBN_SELCHANGE = 1,
  CBN_DBLCLK = 2,
  CBN_SETFOCUS = 3,
  CBN_KILLFOCUS = 4,
  CBN_EDITCHANGE = 5,
};

// The "static" control id of labels that nothing refers to.
inline constexpr int IDC_STATIC = -1;

// Button states.
enum : int { BF_UNCHECKED = 0, BF_CHECKED = 1, BF_GRAYED = 2 };

// List and combo box errors.
enum : int { LB_ERR = -1, LB_ERRSPACE = -2, CB_ERR = -1, CB_ERRSPACE = -2 };

// ShowWindow commands.
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOW = 5, SW_SHOWNA = 8 };

// Font weights.
enum : int { FW_DONTCARE = 0, FW_NORMAL = 400, FW_BOLD = 700 };

// The direction of a transfer between a window's controls and its buffer.
enum TTransferDirection { tdGetData = 0, tdSetData = 1, tdSizeData = 2 };
