// A shared object that is not a window module: it loads, but has no way in.
extern "C" __attribute__((visibility("default"))) int axiomatica_something_else() { return 0; }
