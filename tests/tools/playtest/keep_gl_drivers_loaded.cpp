// The GL driver is unloaded at exit and takes the names of its allocations with it, so the leak checker
// reports them as leaks it cannot place. Keeping every library loaded until the process ends avoids that.
extern "C" int dlclose(void*) { return 0; }
