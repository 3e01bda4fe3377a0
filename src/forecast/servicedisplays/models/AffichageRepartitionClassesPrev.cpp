/*
 * Turns a cached table of MEF rows and a list of forecast class numbers into cell texts, and
 * writes typed headcounts back to the base. Classes and Mefs are filled together in the
 * constructor and again by Actualiser after an accepted entry, so the texts follow the edit. The
 * display counts MEFs from 0 while the row table is addressed from 1, hence the mef + 1 on each
 * access.
 */
#include "forecast/servicedisplays/models/AffichageRepartitionClassesPrev.h"

#include <charconv>
#include <limits>

#include "kernel/Traduire.h"
#include "model/courses/Mef.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/RelationsClassePrevMef.h"
#include "model/orders/ResultatParCode.h"

namespace brevanor {

namespace {

// Classes with an empty name are left out, so a display row index is a position in this list and
// not a class number.
std::vector<std::uint32_t> arClasses(TNetBase* base) {
  std::vector<std::uint32_t> classes;
  (void)TClassePrev::PourChaque(base, 3, [&](std::uint32_t c) {
    if (!TClassePrev::Nom(base, c).empty()) classes.push_back(c);
    return false;
  });
  return classes;
}

std::string arRefus(TResultatParCode* r) {
  if (r == nullptr) return {};
  std::string m = r->Message();
  return m.empty() ? r->EnTexteDetaille(0, false) : m;
}

}  // namespace

bool LireEffectifSaisi(const std::string& texte, std::int32_t& valeur) {
  const std::size_t debut = texte.find_first_not_of(" \t");
  if (debut == std::string::npos) return false;
  const std::size_t fin = texte.find_last_not_of(" \t");
  const char* a = texte.data() + debut;
  const char* b = texte.data() + fin + 1;
  std::int64_t v = 0;
  const auto [p, e] = std::from_chars(a, b, v);
  // "-0" would parse to 0 and pass the v < 0 test, so the first character is checked for a sign.
  // "12 3" stops at the space, so p differs from b. 2147483648 fits the 64-bit v but exceeds the
  // limit.
  if (e != std::errc() || p != b || v < 0 || v > std::numeric_limits<std::int32_t>::max() || *a == '+' || *a == '-')
    return false;
  valeur = static_cast<std::int32_t>(v);
  return true;
}

// Mefs reads Classes, so Classes must stay declared before it in the class.
TAffichageRepartitionClassesPrev::TAffichageRepartitionClassesPrev(TNetBase* base, bool consultation)
    : Base(base), EnConsultation(consultation), Classes(arClasses(base)), Mefs(base, Classes, MefsClassesPrevTous) {}

void TAffichageRepartitionClassesPrev::Actualiser() {
  Classes = arClasses(Base);
  Mefs = TMefsClassesPrev(Base, Classes, MefsClassesPrevTous);
}

std::string TAffichageRepartitionClassesPrev::TexteCodeMEF(std::size_t mef) const {
  const TLigneMefClassesPrev* l = Mefs.Ligne(mef + 1);
  return l != nullptr ? TMEF::GetCode(Base, l->MEF) : std::string();
}

std::string TAffichageRepartitionClassesPrev::TexteEffectifMEF(std::size_t mef) const { return Mefs.TexteEffectifMEF(mef + 1); }

std::string TAffichageRepartitionClassesPrev::NomClasse(std::size_t classe) const {
  return classe < Classes.size() ? TClassePrev::Nom(Base, Classes[classe]) : std::string();
}

bool TAffichageRepartitionClassesPrev::ALien(std::size_t classe, std::size_t mef) const {
  const TLigneMefClassesPrev* l = Mefs.Ligne(mef + 1);
  return l != nullptr && classe < Classes.size() && l->Effectifs.contains(Classes[classe]);
}

std::string TAffichageRepartitionClassesPrev::TexteCellule(std::size_t classe, std::size_t mef) const {
  if (!ALien(classe, mef)) return {};
  return std::to_string(Mefs.Ligne(mef + 1)->Effectifs.at(Classes[classe]));
}

std::string TAffichageRepartitionClassesPrev::TexteTotal(std::size_t mef) const {
  const std::int32_t total = Mefs.EffectifTotal(mef + 1);
  if (total < 0) return {};
  return std::to_string(total) + " " + TraduireOuCle("FicAffRepartitionClassePrevSur") + " " + TexteEffectifMEF(mef);
}

bool TAffichageRepartitionClassesPrev::SaisirEffectifClasse(std::size_t classe, std::size_t mef, const std::string& texte,
                                                            std::string& erreur) {
  // Consultation mode, a missing link or an unreadable text returns false with erreur empty; a
  // message can come only from the link lookup or write below.
  erreur.clear();
  std::int32_t v = 0;
  if (EnConsultation || !ALien(classe, mef) || !LireEffectifSaisi(texte, v)) return false;
  const std::uint32_t lien = NumeroLien(GenreRelationClassePrevMef, Base, Classes[classe], Mefs.Ligne(mef + 1)->MEF);
  TResultatParCode* r = nullptr;
  // A link number of 0 stops before the write; r is then still null and arRefus gives an empty
  // text.
  if (lien == 0 || !ModifierEffectifLien(GenreRelationClassePrevMef, Base, lien, v, &r, 0)) {
    erreur = arRefus(r);
    if (r != nullptr) Liberer(r);
    return false;
  }
  Actualiser();
  return true;
}

bool TAffichageRepartitionClassesPrev::SaisirEffectifMEF(std::size_t mef, const std::string& texte, std::string& erreur) {
  erreur.clear();
  std::int32_t v = 0;
  const TLigneMefClassesPrev* l = Mefs.Ligne(mef + 1);
  if (EnConsultation || l == nullptr || !LireEffectifSaisi(texte, v)) return false;
  TResultatParCode* r = nullptr;
  if (!ModifierEffectifMEFMEFN(Base, l->MEF, static_cast<std::uint32_t>(v), &r)) {
    erreur = arRefus(r);
    if (r != nullptr) Liberer(r);
    return false;
  }
  // l came from the Mefs that this call replaces, so it must not be read afterwards.
  Actualiser();
  return true;
}

}  // namespace brevanor
