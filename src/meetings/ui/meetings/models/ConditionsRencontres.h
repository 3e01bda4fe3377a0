#pragma once
// What a base needs before its meetings can be managed: students managed one by one and at
// least one student, at least one guardian and at least one teaching course.
#include <string>

namespace brevanor {

class TNetBase;

// The message that tells what is missing, with its title; both empty when nothing is.
struct TManqueRencontres {
  std::string Texte, Titre;
  bool Manque() const { return !Texte.empty(); }
};
TManqueRencontres ManqueRencontres(TNetBase* base);

}  // namespace brevanor
