#pragma once

// The graphics adapter a lesson draws for, chosen by the user with one key
// (askAdapter in screen/row_prompts.h).
enum class AdapterKind { Cga, Ega };
