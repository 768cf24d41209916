#pragma once

class Screen;

// The graphics adapter a lesson draws for, chosen by the user with one key.
enum class AdapterKind { Cga, Ega };

// Shows the row-25 prompt "Press C or E to continue" and waits for a key:
// E or e gives Ega, every other key Cga.
AdapterKind askAdapter(Screen& screen);
