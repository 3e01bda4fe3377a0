// The MEF of forecast classes over the class-MEF link orders.
#include "forecast/windows/models/MefsClassesPrev.h"

#include <algorithm>
#include <charconv>

#include "model/courses/Mef.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/RelationsClassePrevMef.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"
#include "platform/Collation.h"

namespace brevanor {

namespace {

// The TClassePrev index Remplir walks; its order becomes the order of the linked classes.
constexpr std::int32_t mcpIndexNoms = 3;

}  // namespace

TMefsClassesPrev::TMefsClassesPrev(TNetBase* base, std::vector<std::uint32_t> classes, std::uint8_t mode)
    : Base(base), ClassesDonnees(std::move(classes)), Mode(mode) {
  Remplir();
}

// Both lists are cleared first, so a base without a MEF table leaves the object empty. The rows
// are built from the links, filtered by Mode, then sorted by label; positions given out earlier
// may name other rows afterwards.
void TMefsClassesPrev::Remplir() {
  Lignes.clear();
  Liees.clear();
  TNetGenre* mefs = TMEF::Table(Base);
  if (mefs == nullptr) return;
  std::vector<std::uint32_t> classesParNom;
  (void)TClassePrev::PourChaque(Base, mcpIndexNoms, [&](std::uint32_t c) {
    // A class without a name is left out here, so its links give no headcount and it counts as not
    // following any MEF.
    if (!TClassePrev::Nom(Base, c).empty()) classesParNom.push_back(c);
    return false;
  });
  std::set<std::uint32_t> liees;
  for (const std::uint32_t mef : NumerosSelonIndex(mefs, 0)) {
    TLigneMefClassesPrev l;
    l.MEF = mef;
    l.Libelle = TMEF::GetCode(Base, mef) + " " + TMEF::GetLibelleLong(Base, mef);
    // An entry is made only for an existing link, even one whose headcount is 0. After loading,
    // the presence of the key therefore means "linked".
    for (const std::uint32_t c : classesParNom)
      if (NumeroLien(GenreRelationClassePrevMef, Base, c, mef) != 0) {
        l.Effectifs[c] = EffectifDeClassePrevEtMef(Base, c, mef);
        liees.insert(c);
      }
    // Holds a reference to l, so it must not be called once l has been moved into Lignes.
    const auto suit = [&l](std::uint32_t c) { return l.Effectifs.count(c) != 0; };
    // With no given class none_of is true, so this mode then lists nothing.
    if (Mode == MefsClassesPrevLies && std::none_of(ClassesDonnees.begin(), ClassesDonnees.end(), suit)) continue;
    // Ticked when every given class follows it (never without a class).
    l.Choisi = l.ChoisiAuDepart = !ClassesDonnees.empty() && std::all_of(ClassesDonnees.begin(), ClassesDonnees.end(), suit);
    Lignes.push_back(std::move(l));
  }
  // Display positions follow this order; rows with equal labels keep the order of index 0.
  std::stable_sort(Lignes.begin(), Lignes.end(), [](const TLigneMefClassesPrev& a, const TLigneMefClassesPrev& b) {
    return platform::ComparerTexteLocale(a.Libelle, b.Libelle) < 0;
  });
  // The set is ordered by class number, so the name-ordered list is walked and the set only
  // filters it.
  for (const std::uint32_t c : classesParNom)
    if (liees.count(c) != 0) Liees.push_back(c);
}

const TLigneMefClassesPrev* TMefsClassesPrev::Ligne(std::size_t position) const {
  return position >= 1 && position <= Lignes.size() ? &Lignes[position - 1] : nullptr;
}

// The -1 start is replaced by 0 at the first class found: headcounts 12 and 15 give 12, then 27. A
// linked class with headcount 0 gives 0, which stays distinct from -1. Typed headcounts are
// counted too, as SaisirEffectif writes into the same map.
std::int32_t TMefsClassesPrev::EffectifTotal(std::size_t position) const {
  const TLigneMefClassesPrev* l = Ligne(position);
  if (l == nullptr) return -1;
  std::int32_t total = -1;
  for (const std::uint32_t c : Liees)
    if (const auto e = l->Effectifs.find(c); e != l->Effectifs.end()) total = std::max(total, 0) + e->second;
  return total;
}

// Headcounts typed on the row survive an untick and show again when it is ticked back.
void TMefsClassesPrev::BasculerChoix(std::size_t position) {
  if (position >= 1 && position <= Lignes.size()) Lignes[position - 1].Choisi = !Lignes[position - 1].Choisi;
}

bool TMefsClassesPrev::SaisirEffectif(std::size_t position, std::size_t rangClasse, const std::string& texte) {
  if (position < 1 || position > Lignes.size() || rangClasse >= ClassesDonnees.size()) return false;
  TLigneMefClassesPrev& l = Lignes[position - 1];
  if (!l.Choisi) return false;
  std::string t = texte;
  const auto debut = t.find_first_not_of(' '), fin = t.find_last_not_of(' ');
  t = debut == std::string::npos ? std::string() : t.substr(debut, fin - debut + 1);
  std::int32_t valeur = 0;
  if (!t.empty()) {
    const auto [p, erreur] = std::from_chars(t.data(), t.data() + t.size(), valeur);
    // The length is checked after trimming: " 0012 " gives 12, "00012" is refused. "12a" stops
    // before the end of the text, and "-5" parses but is negative.
    if (t.size() > 4 || erreur != std::errc() || p != t.data() + t.size() || valeur < 0) return false;
  }
  const std::uint32_t classe = ClassesDonnees[rangClasse];
  // This may add an entry for a class that has no link yet, so Appliquer asks the base for the
  // link instead of relying on this map.
  l.Effectifs[classe] = valeur;
  l.Saisis.insert(classe);
  return true;
}

std::string TMefsClassesPrev::TexteEffectifMEF(std::size_t position) const {
  const TLigneMefClassesPrev* l = Ligne(position);
  return l != nullptr ? TMEF::TexteEffectifMEF(Base, l->MEF) : std::string();
}

std::string TMefsClassesPrev::TexteEffectifClasse(std::size_t position, std::size_t rangClasse) const {
  const TLigneMefClassesPrev* l = Ligne(position);
  if (l == nullptr || !l->Choisi || rangClasse >= ClassesDonnees.size()) return {};
  const auto e = l->Effectifs.find(ClassesDonnees[rangClasse]);
  return std::to_string(e != l->Effectifs.end() ? e->second : 0);
}

// A row ticked and then unticked again counts as unchanged, whatever was typed on it. On a ticked
// row a typed headcount counts even when it equals the old one.
bool TMefsClassesPrev::Modifie() const {
  return std::any_of(Lignes.begin(), Lignes.end(), [](const TLigneMefClassesPrev& l) {
    return l.Choisi != l.ChoisiAuDepart || (l.Choisi && !l.Saisis.empty());
  });
}

// Pointers are sorted, so the display order stays as it is. The rows keep their starting state and
// typed marks after a success; Remplir must run for Modifie to start afresh.
std::string TMefsClassesPrev::Appliquer() {
  std::vector<const TLigneMefClassesPrev*> ordre;
  for (const TLigneMefClassesPrev& l : Lignes) ordre.push_back(&l);
  std::sort(ordre.begin(), ordre.end(), [](auto* a, auto* b) { return a->MEF < b->MEF; });
  TResultatParCode* r = nullptr;
  const bool fait = EssayerDansTransaction(Base, [&] {
    for (const TLigneMefClassesPrev* l : ordre) {
      const bool coche = l->Choisi && !l->ChoisiAuDepart, decoche = !l->Choisi && l->ChoisiAuDepart;
      for (const std::uint32_t c : ClassesDonnees) {
        // A class no longer in the base is skipped, not treated as a refusal.
        if (!TClassePrev::Existe(Base, c)) continue;
        const std::uint32_t lien = NumeroLien(GenreRelationClassePrevMef, Base, c, l->MEF);
        if (decoche) {
          if (lien != 0 && !SupprimerLien(GenreRelationClassePrevMef, Base, lien, &r, 0)) return false;
          continue;
        }
        const bool saisi = l->Choisi && l->Saisis.count(c) != 0;
        if (!coche && !saisi) continue;
        const auto e = l->Effectifs.find(c);
        const std::int32_t effectif = e != l->Effectifs.end() ? std::max(e->second, 0) : 0;
        // An existing link keeps its headcount unless one was typed. With classes 4 and 9 given
        // and only 4 linked, the row starts unticked; ticking it creates the link of 9 and leaves
        // that of 4 alone.
        if (lien != 0) {
          if (saisi && !ModifierEffectifLien(GenreRelationClassePrevMef, Base, lien, effectif, &r, 0)) return false;
          continue;
        }
        if (!CreerLien(GenreRelationClassePrevMef, Base, c, l->MEF, effectif, &r, 0)) return false;
        // Only a class still at level 0 takes the level, so when several MEF are linked at once
        // the first one with a level, in record order, decides it.
        const std::uint32_t niveau = TMEF::GetNiveau(Base, l->MEF);
        if (TClassePrev::Niveau(Base, c) == 0 && niveau != 0 && !ModifierNiveauClassePrev(Base, c, niveau, &r))
          return false;
      }
    }
    return true;
  });
  std::string message;
  // A refusal without a text still needs a non-empty answer, because empty means success to the
  // caller.
  if (!fait) message = r != nullptr && !r->Message().empty() ? r->Message() : std::string("?");
  // The message was copied above, so the result can be released now.
  if (r != nullptr) Liberer(r);
  return message;
}

}  // namespace brevanor
