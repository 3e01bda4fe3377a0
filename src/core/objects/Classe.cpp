#include "core/objects/Classe.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>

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

namespace {
// A GUID is sixteen bytes of value and no padding: two equal halves of eight bytes are the
// same GUID, field by field.
static_assert(sizeof(TGUID) == 16 && std::has_unique_object_representations_v<TGUID>);
std::uint64_t MoitieDuGUID(const TGUID& g, std::size_t moitie) {
  std::uint64_t m;
  std::memcpy(&m, reinterpret_cast<const unsigned char*>(&g) + 8 * moitie, sizeof m);
  return m;
}
}  // namespace

void* TClasse::TrouverInterface(TObject* objet, const TGUID& iid) const {
  // The searched GUID read once; each declared one compared by its first half, its second
  // half read only when the first is the same.
  const std::uint64_t basse = MoitieDuGUID(iid, 0), haute = MoitieDuGUID(iid, 1);
  for (const TClasse* c = this; c != nullptr; c = c->Parent())
    for (const TEntreeInterface& e : c->interfaces_)
      if (MoitieDuGUID(*e.iid, 0) == basse && MoitieDuGUID(*e.iid, 1) == haute) return e.obtenir(objet);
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
