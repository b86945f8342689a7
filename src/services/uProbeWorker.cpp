/*
 * Keeps an atomic count, so threads can change it without a lock.
 */
#include "services/uProbeWorker.h"

namespace {
std::atomic<int> RunningThreads{0};
}

int RunningProbeThreads() { return RunningThreads.load(); }
void ProbeThreadStarted() { ++RunningThreads; }
void ProbeThreadEnded() { --RunningThreads; }
