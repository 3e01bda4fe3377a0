/*
 * Gives a thread a shared identity, marked ended when its thread_local guard is destroyed at exit.
 */
#include "platform/Thread.h"

namespace platform {
namespace {

struct GardienThread {
  TIdentiteThread etat = std::make_shared<TEtatThread>();
  ~GardienThread() { etat->MarquerTermine(); }
};

}  // namespace

const TIdentiteThread& ThreadCourant() {
  thread_local GardienThread gardien;
  return gardien.etat;
}

}  // namespace platform
