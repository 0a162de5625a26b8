/* Holds the library's interface to C: this file includes nothing else. */
#include "platform/game_server/velora.h"
