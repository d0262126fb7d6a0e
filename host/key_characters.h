// Control characters among the keys: the host hands every character over as its own
// code, these included.
#pragma once

enum KeyCharacter : int {
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_ESCAPE = 27,
    KEY_SPACE = 32,
    KEY_DEL_CHARACTER = 127,  // ASCII DEL: not a character a field takes; the delete key is LWDK_DELETE
};
