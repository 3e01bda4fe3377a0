#pragma once
// What the e-mail target tests share: the mail subsystem as a recorder of the messages it was
// handed, and a printer of 150 dpi named "Essai".
#include <functional>
#include <string>
#include <vector>

#include "print/outputs/CibleImprimante.h"
#include "print/timetables/EmailEmploi.h"

namespace brevanor::essai {

struct TEnvoiEmploiEssai : IEnvoiEmailEmploi {
  std::vector<TMessageEmailImp> Messages;
  bool Reponse = true;
  // What the test reads of the messages while their files are there.
  std::function<void(const std::vector<TMessageEmailImp>&)> AvantEnvoi;
  bool Envoyer(const std::vector<TMessageEmailImp>& messages) override {
    if (AvantEnvoi) AvantEnvoi(messages);
    Messages.insert(Messages.end(), messages.begin(), messages.end());
    return Reponse;
  }
};

inline TPiloteImprimantes PiloteImprimanteEssai() {
  return TPiloteImprimantes{.Noms = [] { return std::vector<std::string>{"Essai"}; },
                            .ParDefaut = [] { return std::string("Essai"); },
                            .Resolution = [](const std::string&) { return 150; }};
}

}  // namespace brevanor::essai
