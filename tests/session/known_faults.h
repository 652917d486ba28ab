// Faults of the editor that are being fixed on other branches. While a
// switch is true, the random sessions steer clear of its fault so that they
// keep finding new ones. Once the fix is merged: set the switch to false, run
// the sessions (the test and a long run), then delete the switch and the code
// that reads it.
#pragma once

namespace arvel::session {

// Mobile and object resets added in the room editor for a room it has not
// stored yet (one reached with Make) stay in the area when Cancel throws that
// room away. While true: no resets are added to a room that is not stored.
inline constexpr bool kKnownResetsOfDiscardedNewRoomStay = true;

// The object editor drops a type name typed under "Other" when the OK comes
// by Enter. While true: no Enter in an object editor after typing a type name.
inline constexpr bool kKnownOtherTypeNameLostOnEnter = true;

// The object editor's typed values are lost when the type definition dialog
// (Cust) is closed by OK without a change. While true: no Cust after typing
// into a value slot.
inline constexpr bool kKnownCustOkLosesTypedValues = true;

// The comment of a new shop. While true: the comment of a new shop is not
// typed into, and the saved comment of a shop is not compared.
inline constexpr bool kKnownNewShopComment = true;

// A CR or LF in a text the file holds on one line (special comments, the
// short description used as one, reset and shop comments) makes a save that
// does not reopen. While true: such areas are not saved by the session.
inline constexpr bool kKnownLineBreakInOneLineText = true;

// A description whose first 80 bytes are blanks or control bytes saves
// differently the second time, and one that starts with blanks loses them
// on reading. While true: no text typed into a multi-line edit starts with a
// blank or a control byte, and there nothing is typed at the caret and
// neither Tab nor Enter is pressed.
inline constexpr bool kKnownBlankStartOfDescription = true;

// Numbers outside the 16-bit range wrap where a field is 16-bit (32768 is
// stored as -32768). While true: no number outside -32768..32767 is typed.
inline constexpr bool kKnownSixteenBitNumbersWrap = true;

// A list view's selection moves to the next record after a modify. While
// true: the selection after an edit is not checked.
inline constexpr bool kKnownSelectionMovesAfterModify = true;

// Found by the sessions, not fixed yet: the type definition dialog (Cust)
// can give a type name another type's number (or 0), after which objects of
// that name read back under another name, whose slots may be of other kinds
// (a flag value written "1|4" comes back as "5": the same number, other
// bytes). While true: the numeric type is not typed into.
inline constexpr bool kKnownNumericTypeRenamesObjectTypes = true;

// Printing and print preview are left out of the sessions' actions
// altogether (a known fault, and they need a printer).

}  // namespace arvel::session
