/*
 * Narrows a thread's affinity to the caller's own mask less the CPU it is on.
 */
#include "platform/system/Beside.h"

#include <pthread.h>
#include <sched.h>

namespace sys {

void KeepOffCallersCpu(std::thread& t) {
  if (!t.joinable()) return;
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (pthread_getaffinity_np(pthread_self(), sizeof allowed, &allowed) != 0) return;
  const int cpu = sched_getcpu();
  // Allowed {2, 5} on CPU 2 leaves {5}; {2} alone would leave none.
  if (cpu < 0 || cpu >= CPU_SETSIZE || !CPU_ISSET(cpu, &allowed) || CPU_COUNT(&allowed) < 2) return;
  CPU_CLR(cpu, &allowed);
  (void)pthread_setaffinity_np(t.native_handle(), sizeof allowed, &allowed);
}

}  // namespace sys
