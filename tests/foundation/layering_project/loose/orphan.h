#pragma once
// In a folder that holds no library.
inline int orphan() { return 2; }
