/*
 * Keeps 1-based lists of timetable cards, finds cards by range and period or by the courses they
 * hold, and merges or releases them. Cards leave a list either for the context's recycling list,
 * when they are reusable and release is not forced, or for deletion. Deletion is postponed while a
 * card is handling the mouse, and a later release pass retries it. Searches hand back list
 * indices, which stop being valid once a lower entry is removed or the list is compacted.
 */
#include "model/timetable/BlocsGrille.h"

#include <algorithm>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/GrilleOuvree.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_IndiceHorsLimites{"BlocsGrille_RS_Indice", "Indice de liste hors limites (%d)"};
constexpr TChaineDeRessource RS_CapaciteHorsLimites{"BlocsGrille_RS_Capacite", "Capacité de liste hors limites (%d)"};
constexpr TChaineDeRessource RS_CompteHorsLimites{"BlocsGrille_RS_Compte", "Compte de liste hors limites (%d)"};

// Grows the range to cover the card's.
void blocsEtendre(TPlageBlocs& plage, const IBloc& bloc) {
  // The end is computed before Debut moves, because it depends on the old start. Range 10 with
  // length 4 and a card at 8 with length 3 give an end of 14, so the result starts at 8 with
  // length 6.
  const std::int32_t fin = std::max(plage.Debut + plage.Longueur, bloc.Place() + bloc.Longueur());
  plage.Debut = std::min(plage.Debut, bloc.Place());
  plage.Longueur = fin - plage.Debut;
}

// The cards meeting the range in the period, highest index first.
std::vector<std::int32_t> blocsChevauchantPeriode(const TZoKList& liste, std::int32_t debut, std::int32_t longueur,
                                                  std::uint8_t periode) {
  std::vector<std::int32_t> indices;
  // Going downwards lets callers remove entries while walking the result: a removal shifts only
  // higher indices, which have already been handled.
  for (std::int32_t i = liste.Nombre(); i >= 1; --i) {
    const IBloc* bloc = liste.Element(i);
    if (bloc != nullptr && BlocChevauche(*bloc, debut, longueur, periode)) indices.push_back(i);
  }
  return indices;
}

void blocsAjouterUneFois(std::vector<std::int32_t>& indices, std::int32_t indice) {
  if (std::find(indices.begin(), indices.end(), indice) == indices.end()) indices.push_back(indice);
}

}  // namespace

TZoKList::~TZoKList() = default;

void TZoKList::Erreur(const TChaineDeRessource& format, std::int32_t valeur) {
  throw EListeZoK(Formater(TexteRessource(format), {valeur}));
}

void TZoKList::Agrandir() {
  const std::int32_t capacite = Capacite();
  // Growth from empty runs 4, 8, 12, 28, 44, 60, 76, then by a quarter: 76 becomes 95.
  const std::int32_t pas = capacite > 64 ? capacite / 4 : (capacite > 8 ? 16 : 4);
  SetCapacite(capacite + pas);
}

// Returns the 1-based index of the new entry. A null pointer is accepted and counts as an entry.
std::int32_t TZoKList::Ajouter(IBloc* bloc) {
  if (Compte == Capacite()) Agrandir();
  Elements[static_cast<std::size_t>(Compte)] = bloc;
  return ++Compte;
}

// An index outside 1..Compte throws, but a valid one can still yield null, so callers must test
// the result.
IBloc* TZoKList::Element(std::int32_t indice) const {
  if (indice < 1 || indice > Compte) const_cast<TZoKList*>(this)->Erreur(RS_IndiceHorsLimites, indice);
  return Elements[static_cast<std::size_t>(indice - 1)];
}

void TZoKList::Supprimer(std::int32_t indice) {
  if (indice < 1 || indice > Compte) Erreur(RS_IndiceHorsLimites, indice);
  // Closes the gap by moving later entries down one slot. With five entries, removing index 2
  // moves slots 2 to 4 into 1 to 3, and slot 4 is then nulled. The card itself is not released.
  std::copy(Elements.begin() + indice, Elements.begin() + Compte, Elements.begin() + (indice - 1));
  --Compte;
  Elements[static_cast<std::size_t>(Compte)] = nullptr;
}

void TZoKList::SetCapacite(std::int32_t capacite) {
  if (capacite < Compte || capacite > MaxElements) Erreur(RS_CapaciteHorsLimites, capacite);
  Elements.resize(static_cast<std::size_t>(capacite), nullptr);
}

void TZoKList::SetNombre(std::int32_t nombre) {
  if (nombre < 0 || nombre > MaxElements) Erreur(RS_CompteHorsLimites, nombre);
  // Must precede the fill, which needs the storage to reach the new count and iterators taken
  // after any resize.
  if (nombre > Capacite()) SetCapacite(nombre);
  // Covers both directions: growing nulls the added slots, shrinking nulls the dropped ones.
  std::fill(Elements.begin() + std::min(nombre, Compte), Elements.begin() + std::max(nombre, Compte), nullptr);
  Compte = nombre;
}

void TZoKList::Vider() {
  // The count goes to zero first because SetCapacite rejects a capacity below Compte. The pointers
  // are dropped without releasing their cards.
  SetNombre(0);
  SetCapacite(0);
}

void TZoKList::Compacter() {
  for (std::int32_t i = Compte; i >= 1; --i)
    if (Elements[static_cast<std::size_t>(i - 1)] == nullptr) Supprimer(i);
}

void ErreurIndiceListeBlocs(std::int32_t indice) {
  throw EListeZoK(Formater(TexteRessource(RS_IndiceHorsLimites), {indice}));
}

TContexteBlocs::~TContexteBlocs() {
  // Runs before the waiting list is drained, since a recycled card still handling the mouse is
  // moved to that list here.
  LibererBlocs(*this, ListeRecyclage, true);
  // The context ends: the cards still waiting go too.
  for (std::int32_t i = ListeDifferes.Nombre(); i >= 1; --i)
    if (IBloc* bloc = ListeDifferes.Element(i)) bloc->Liberer();
  ListeDifferes.Vider();
}

// Takes the card over: it is released now, or kept in ListeDifferes until ViderDifferes finds its
// mouse handling finished.
void TContexteBlocs::Liberer(IBloc* bloc) {
  if (bloc == nullptr) return;
  if (bloc->EnTraitementSouris())
    ListeDifferes.Ajouter(bloc);
  else
    bloc->Liberer();
}

void TContexteBlocs::ViderDifferes() {
  for (std::int32_t i = ListeDifferes.Nombre(); i >= 1; --i) {
    IBloc* bloc = ListeDifferes.Element(i);
    if (bloc != nullptr && bloc->EnTraitementSouris()) continue;
    ListeDifferes.Supprimer(i);
    if (bloc != nullptr) bloc->Liberer();
  }
}

bool BlocChevauche(const IBloc& bloc, std::int32_t debut, std::int32_t longueur, std::uint8_t periode) {
  const std::int64_t place = bloc.Place();
  // Ranges are half-open: a card at 10 with length 4 meets a range starting at 13 but not one
  // starting at 14. The 64-bit sums cannot overflow.
  const bool rencontre = place < std::int64_t{debut} + longueur && std::int64_t{debut} < place + bloc.Longueur();
  // The period test is not symmetric. A PS_SemaineQ request matches cards of any period, whereas a
  // PS_SemaineQ card matches only PS_SemaineQ or PS_SemaineAB requests.
  return rencontre && (bloc.Periode() == PS_SemaineAB || periode == PS_SemaineAB || periode == PS_SemaineQ ||
                       bloc.Periode() == periode);
}

void LibererBloc(TContexteBlocs& contexte, std::int32_t indice, TZoKList& liste, bool forcer) {
  IBloc* bloc = liste.Element(indice);
  TZoKList& recyclage = contexte.Recyclage();
  if (bloc != nullptr) {
    if (forcer || !bloc->Reutilisable()) {
      contexte.Liberer(bloc);
    } else {
      // A reusable card already in the recycling list stays there; going on would add it a second
      // time and remove one entry.
      if (&liste == &recyclage) return;
      recyclage.Ajouter(bloc);
    }
  }
  liste.Supprimer(indice);
}

void LibererBlocs(TContexteBlocs& contexte, TZoKList& liste, bool forcer) {
  TZoKList& recyclage = contexte.Recyclage();
  const bool estRecyclage = &liste == &recyclage;
  contexte.ViderDifferes();
  // Recycled cards that have stopped being reusable are purged before new ones are added.
  if (!estRecyclage)
    for (std::int32_t i = recyclage.Nombre(); i >= 1; --i) {
      IBloc* bloc = recyclage.Element(i);
      if (bloc != nullptr && bloc->Reutilisable()) continue;
      recyclage.Supprimer(i);
      contexte.Liberer(bloc);
    }
  for (std::int32_t i = liste.Nombre(); i >= 1; --i) {
    IBloc* bloc = liste.Element(i);
    if (bloc == nullptr) {
      if (estRecyclage && !forcer) liste.Supprimer(i);
    } else if (forcer || !bloc->Reutilisable()) {
      contexte.Liberer(bloc);
      if (estRecyclage && !forcer) liste.Supprimer(i);
    } else if (!estRecyclage) {
      recyclage.Ajouter(bloc);
    }
  }
  // Only an unforced pass over the recycling list skips this, as its reusable cards must remain;
  // the loop has already removed the others one by one.
  if (!estRecyclage || forcer) liste.Vider();
}

void BlocsChevauchant(const TZoKList& liste, std::int32_t debut, std::int32_t longueur, std::set<std::int32_t>& indices) {
  for (const std::int32_t i : blocsChevauchantPeriode(liste, debut, longueur, PS_SemaineAB)) indices.insert(i);
}

std::int32_t PlaceAbsolueDuCours(TNetBase* base, const TypeCours& cours) {
  std::int64_t place = cours.Place;
  if (cours.Parente == PC_CoursFils && cours.CoursPere != 0) {
    const std::uint32_t placePere = TCours::GetPlace(base, cours.CoursPere);
    // A child's place is relative to its parent's, which is added only if the parent exists and is
    // placed. Parent 40 and child 3 give 43; otherwise the child's own place is returned.
    if (TCours::Existe(base, cours.CoursPere) && placePere < GrilleDeBase(base).PlaceNonPlacee) place += placePere;
  }
  return static_cast<std::int32_t>(place);
}

namespace {

bool blocsPlageDuCours(TNetBase* base, std::uint32_t cours, TPlageBlocs& plage) {
  TypeCours article;
  if (!TCours::Lire(base, cours, article)) return false;
  plage = {PlaceAbsolueDuCours(base, article), static_cast<std::int32_t>(article.Duree), article.Periode};
  return true;
}

}  // namespace

void BlocsDuCours(TNetBase* base, std::uint32_t cours, const TZoKList& liste, std::set<std::int32_t>& indices) {
  TPlageBlocs plage;
  // If the course cannot be read, the set is left as it was.
  if (!blocsPlageDuCours(base, cours, plage)) return;
  for (const std::int32_t i : blocsChevauchantPeriode(liste, plage.Debut, plage.Longueur, plage.Periode))
    indices.insert(i);
}

void BlocsDuCoursEnListe(TNetBase* base, std::uint32_t cours, const TZoKList& liste, std::vector<std::int32_t>& indices) {
  indices.clear();
  std::set<std::int32_t> ensemble;
  BlocsDuCours(base, cours, liste, ensemble);
  indices.assign(ensemble.begin(), ensemble.end());
}

void FusionnerBlocs(TContexteBlocs& contexte, std::int32_t debut, std::int32_t longueur, TZoKList& liste,
                    TPlageBlocs& resultat) {
  resultat = {debut, longueur, PS_SemaineAB};
  // The search uses the requested range, not the growing result, so a card touching only the
  // widened part stays in the list.
  for (const std::int32_t i : blocsChevauchantPeriode(liste, debut, longueur, PS_SemaineAB)) {
    IBloc* bloc = liste.Element(i);
    blocsEtendre(resultat, *bloc);
    if (resultat.Periode != PS_SemaineAB && (bloc->Periode() == PS_SemaineAB || bloc->Periode() != resultat.Periode))
      resultat.Periode = PS_SemaineAB;
    // The slot is nulled rather than removed, which keeps the remaining indices valid and leaves
    // no pointer to a released card. Compacter closes the gaps afterwards.
    liste.Liste()[i - 1] = nullptr;
    contexte.Liberer(bloc);
  }
  liste.Compacter();
}

void RetirerCoursDesBlocs(TContexteBlocs& contexte, TNetBase* base, std::uint32_t cours, TZoKList& liste,
                          TPlageBlocs& resultat) {
  TypeCours article;
  if (!TCours::Lire(base, cours, article)) return;
  resultat = {PlaceAbsolueDuCours(base, article), static_cast<std::int32_t>(article.Duree), article.Periode};
  for (const std::int32_t i : blocsChevauchantPeriode(liste, resultat.Debut, resultat.Longueur, article.Periode)) {
    IBloc* bloc = liste.Element(i);
    blocsEtendre(resultat, *bloc);
    const std::uint8_t p = bloc->Periode();
    // Starting from PS_SemaineQ, the result takes the first card's period, and a differing card
    // then widens it: cards in A then B give PS_SemaineAB, which no longer changes.
    switch (resultat.Periode) {
      case PS_SemaineA: if (p != PS_SemaineA) resultat.Periode = PS_SemaineAB; break;
      case PS_SemaineB: if (p != PS_SemaineB) resultat.Periode = PS_SemaineAB; break;
      case PS_SemaineQ: resultat.Periode = p; break;
      default: break;
    }
    // LibererBloc removes the entry at once, which is safe for the remaining indices because they
    // are all lower.
    if (bloc->RetirerCours(cours)) LibererBloc(contexte, i, liste, false);
  }
  liste.Compacter();
  // Children have their own places, so each gets its own search; resultat describes only the
  // course passed in.
  if (article.Parente == PC_CoursPere)
    for (const std::uint32_t fils : TCours::GetCoursFils(base, cours)) {
      TPlageBlocs plageFils;
      RetirerCoursDesBlocs(contexte, base, fils, liste, plageFils);
    }
}

void BlocsContenantCours(std::uint32_t cours, const TZoKList& liste, std::set<std::int32_t>& indices) {
  for (std::int32_t i = 1; i <= liste.Nombre(); ++i) {
    const IBloc* bloc = liste.Element(i);
    if (bloc != nullptr && bloc->ContientCours(cours)) indices.insert(i);
  }
}

void BlocsContenantCoursOuFils(TNetBase* base, std::uint32_t cours, const TZoKList& liste,
                               std::set<std::int32_t>& indices) {
  if (!TCours::Existe(base, cours)) return;
  if (TCours::GetParente(base, cours) == PC_CoursPere) {
    // For a parent course only the children are looked up, not the parent's own number.
    for (const std::uint32_t fils : TCours::GetCoursFils(base, cours)) BlocsContenantCours(fils, liste, indices);
  } else {
    BlocsContenantCours(cours, liste, indices);
  }
}

// Appends without clearing, so the caller can accumulate several courses. Children found in cards
// 3, 5 and then 2, 5 give 3, 5, 2: no duplicates, but not sorted.
void BlocsContenantCoursEnListe(std::uint32_t cours, const TZoKList& liste, std::vector<std::int32_t>& indices) {
  for (std::int32_t i = 1; i <= liste.Nombre(); ++i) {
    const IBloc* bloc = liste.Element(i);
    if (bloc != nullptr && bloc->ContientCours(cours)) blocsAjouterUneFois(indices, i);
  }
}

void BlocsContenantCoursOuFilsEnListe(TNetBase* base, std::uint32_t cours, const TZoKList& liste,
                                      std::vector<std::int32_t>& indices) {
  indices.clear();
  if (!TCours::Existe(base, cours)) return;
  if (TCours::GetParente(base, cours) == PC_CoursPere) {
    for (const std::uint32_t fils : TCours::GetCoursFils(base, cours)) BlocsContenantCoursEnListe(fils, liste, indices);
  } else {
    BlocsContenantCoursEnListe(cours, liste, indices);
  }
}

}  // namespace brevanor
