#pragma once

#include <stdint.h>

// Registers (or unregisters) the program at `path` for the scanner-button events of the
// current user, so that a button press starts `"path" -scan`. `path` is the program's full
// path, NUL-terminated, carried byte for byte. Returns 0 when every event was registered
// (or unregistered), otherwise the first failure's code; callers need not look at it.
#ifdef __cplusplus
extern "C" {
#endif

int32_t RegisterCallback(const char* path);
int32_t UnRegisterCallback(const char* path);

#ifdef __cplusplus
}
#endif
