#pragma once
// SessionProbe: what a long session is watched for, read from the process at one moment:
// memory (resident set from /proc, heap in use from the allocator), the live game objects and
// components of every engine, the current engine's running routines and cached resources, and
// the open file descriptors. Linux; main thread (the engine's counts are main-thread state).
#include <string>

struct SessionSample {
    int level = 0;          // levels played when the sample was taken
    double rssMb = 0;       // resident set size, once freed memory went back to the system
    double heapMb = 0;      // what the allocator has handed out and not had back
    long long objects = 0;  // game objects alive
    long long components = 0;
    long long routines = 0;   // routines still running
    long long resources = 0;  // templates, sprites and sound clips held outside the cache
    long long cached = 0;     // entries of the engine's resource cache, held or not
    long long fds = 0;        // open file descriptors
};

// The figures now; `level` is left for the caller.
SessionSample ProbeSession();
// One line of the figures, "level 20: rss 41.2 MB heap 18.0 MB objects 812 ...".
std::string DescribeSample(const SessionSample& s);
