#include "core/objects/Classe.h"

#include <cstdio>

namespace brevanor {

std::string TGUID::EnTexte() const {
  char t[40];
  std::snprintf(t, sizeof t, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", D1, D2, D3, D4[0], D4[1], D4[2],
                D4[3], D4[4], D4[5], D4[6], D4[7]);
  return t;
}

bool TClasse::HeriteDe(const TClasse& autre) const {
  for (const TClasse* c = this; c != nullptr; c = c->Parent())
    if (c == &autre) return true;
  return false;
}

void* TClasse::TrouverInterface(TObject* objet, const TGUID& iid) const {
  for (const TClasse* c = this; c != nullptr; c = c->Parent())
    for (const TEntreeInterface& e : c->interfaces_)
      if (*e.iid == iid) return e.obtenir(objet);
  return nullptr;
}

std::vector<const TProprieteDeclaree*> TClasse::ProprietesPubliees() const {
  std::vector<const TClasse*> lignee;
  for (const TClasse* c = this; c != nullptr; c = c->Parent()) lignee.push_back(c);
  std::vector<const TProprieteDeclaree*> r;
  for (auto it = lignee.rbegin(); it != lignee.rend(); ++it)
    for (const TProprieteDeclaree& p : (*it)->proprietes_) r.push_back(&p);
  return r;
}

const TClasse& TObject::ClasseStatique() {
  static constinit const TClasse classe{"TObject", nullptr, nullptr};
  return classe;
}

void TObject::Free() {
  AvantDestruction();
  delete this;
}

}  // namespace brevanor
