/*
 * Decides which classes or class parts are in study hall at a place, then counts, labels, walks,
 * compares and sorts the resulting ranges. Evaluation reads the timetable cells, splits a class by
 * its busy parts, and applies absences and spans before anything enters the sorted vectors. Those
 * vectors feed the equality test, the resource walk and the headcounts. Counts are computed on
 * first demand and kept, so evaluation must be finished before a headcount or a sort is asked for.
 * Evaluation also needs a model, whereas the label, day and step accept a null one.
 */
#include "daily/studyhall/PlagesPermanence.h"

#include <algorithm>

#include "daily/studyhall/Permanence.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/reference/JoursOuvres.h"
#include "model/settings/HeuresPlaces.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"

namespace brevanor {

// The vector must be in ascending order, as InsererTrie keeps it; on an unsorted one the answer
// means nothing.
bool ContientTrie(const std::vector<std::uint32_t>& v, std::uint32_t x) { return std::binary_search(v.begin(), v.end(), x); }

void InsererTrie(std::vector<std::uint32_t>& v, std::uint32_t x) {
  // The first element not below x is both the only place where a duplicate could sit and the
  // insertion point that keeps the order: with {3, 5, 9}, 5 changes nothing and 4 gives {3, 4, 5,
  // 9}.
  const auto it = std::lower_bound(v.begin(), v.end(), x);
  if (it == v.end() || *it != x) v.insert(it, x);
}

namespace {

constexpr std::uint8_t ppClasse = 2, ppPartie = 3, ppEleve = 5;

// Both outputs are cleared first, so a place beyond the grid reads as no course and no flags.
// Alternance 1 takes the second half of the grid; any other value takes the first.
bool ppCellule(const TypeZOKRessource& g, std::uint8_t alternance, std::uint32_t place, std::uint32_t& cours,
               std::uint32_t& drapeaux) {
  cours = drapeaux = 0;
  const auto& moitie = g[alternance == 1 ? 1 : 0];
  if (place >= moitie.size()) return false;
  DecomposerCaseSemaineSimple(moitie[place], cours, drapeaux);
  return cours != 0;
}

// Flags of 0, as ppCellule leaves them beyond the grid, count as available.
bool ppIndisponible(std::uint32_t drapeaux) { return (drapeaux & CaseDispoGenre2) != 0; }

}  // namespace

// ---- Common

std::uint32_t TPlagePermanence::GetJour() const {
  // A missing model and a grid without steps both give 0, which is tested before the division.
  // With 10 steps a day, place 23 is day 2, step 3; with 0, the day is 0 and GetPas returns the
  // whole place.
  const std::uint32_t ppj = Permanence != nullptr ? Permanence->Grille().PasParJour : 0;
  return ppj == 0 ? 0 : Place / ppj;
}

std::uint32_t TPlagePermanence::GetPas() const {
  const std::uint32_t ppj = Permanence != nullptr ? Permanence->Grille().PasParJour : 0;
  return ppj == 0 ? Place : Place % ppj;
}

std::string TPlagePermanence::Libelle() const {
  if (Permanence == nullptr || Permanence->Base() == nullptr || Permanence->Base()->Contexte() == nullptr) return {};
  TNetBase* base = Permanence->Base();
  TContexteApplication& contexte = *base->Contexte();
  std::string texte = TJoursOuvres::NomJourCapitalise(contexte, GetJour(), true, true);
  if (AvecDate())
    texte += " " + platform::FormaterDate("dd/mm/yyyy", TPlacesAnnuelles(base).DateDePlace(Place, Permanence->GetSemaine()));
  const std::uint32_t pas = GetPas();
  // The last step is the first plus the duration less one: from step 3 with a duration of 2, the
  // label runs from the start of step 3 to the end of step 4.
  return texte + " " + TexteHeurePlace(contexte, base->GetNumero(), 0, pas) + " - " +
         TexteHeurePlace(contexte, base->GetNumero(), 1, pas + Duree - 1);
}

std::uint32_t TPlagePermanence::Effectif() {
  // Without a model the entity falls back to classes, so Effectif then counts classes.
  const std::uint8_t entite = Permanence != nullptr ? Permanence->GetEntite() : EntiteClasses;
  return entite == EntiteClasseEleves || entite == EntiteEleves ? NombreEleves() : NombreClasses();
}

std::uint32_t TPlagePermanence::NombreClasses() {
  // A negative cache means not yet counted, which lets a true count of 0 be kept too. Nothing here
  // resets it, so groups added later would not show.
  if (NombreClassesCache < 0) {
    std::vector<std::uint32_t> classes = ListeClasses();
    // ListeClasses repeats a class for each of its parts or students, and unique only drops
    // neighbours, hence the sort: {4, 2, 4} counts as 2 classes.
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    NombreClassesCache = static_cast<std::int64_t>(classes.size());
  }
  return static_cast<std::uint32_t>(NombreClassesCache);
}

std::uint32_t TPlagePermanence::NombreEleves() {
  if (NombreElevesCache < 0) NombreElevesCache = CalculerNombreEleves();
  return static_cast<std::uint32_t>(NombreElevesCache);
}

// The text gives students even where Effectif compares by classes.
std::string TPlagePermanence::TexteEffectif() { return std::to_string(NombreEleves()); }

// The larger headcount returns -1 and so comes first; equal ones are settled by day, then step.
// The other range is not const because asking for its headcount may fill its cache.
std::int32_t TPlagePermanence::Comparer(TPlagePermanence& autre, bool inverse) {
  std::int32_t r = 0;
  const std::uint32_t a = Effectif(), b = autre.Effectif();
  if (a != b)
    r = a > b ? -1 : 1;
  else if (GetJour() != autre.GetJour())
    r = GetJour() < autre.GetJour() ? -1 : 1;
  else if (GetPas() != autre.GetPas())
    r = GetPas() < autre.GetPas() ? -1 : 1;
  return inverse ? -r : r;
}

std::uint32_t TPlagePermanence::EffectifClasse(std::uint32_t classe, bool& reduit) {
  // Reset here for the overrides too, which only ever need to set it to true.
  reduit = false;
  return Permanence != nullptr ? Permanence->Effectif(ppClasse, classe) : 0;
}

// ---- Class ranges

std::uint32_t TPlagePermanenceClasse::NombreRessourcesGenre(std::uint8_t genre) const {
  if (genre == ppClasse) return static_cast<std::uint32_t>(Classes.size());
  if (genre == ppPartie) return static_cast<std::uint32_t>(PartiesDeClasse.size());
  return 0;
}

std::string TPlagePermanenceClasse::TexteEffectif() {
  return TPlagePermanence::TexteEffectif() + (PartiesIncertaines.empty() ? "" : "?");
}

bool TPlagePermanenceClasse::EstIncertaine(std::uint32_t partie) const { return ContientTrie(PartiesIncertaines, partie); }

bool TPlagePermanenceClasse::ContientRessource(std::uint8_t genre, std::uint32_t numero) const {
  if (genre == ppClasse) return ContientTrie(Classes, numero);
  if (genre == ppPartie) return ContientTrie(PartiesDeClasse, numero);
  return false;
}

// The index runs over Classes followed by PartiesDeClasse: with 2 classes and 3 parts, index 3 is
// the second part. At the end it returns to -1, ready for another walk, and genre and numero keep
// their previous values.
bool TPlagePermanenceClasse::RessourceSuivante(std::int32_t& indice, std::uint8_t& genre, std::uint32_t& numero) const {
  const auto n = static_cast<std::int32_t>(Classes.size() + PartiesDeClasse.size());
  if (indice + 1 >= n || indice < -1) {
    indice = -1;
    return false;
  }
  ++indice;
  const auto i = static_cast<std::size_t>(indice);
  if (i < Classes.size()) {
    genre = ppClasse, numero = Classes[i];
  } else {
    genre = ppPartie, numero = PartiesDeClasse[i - Classes.size()];
  }
  return true;
}

// The result is neither sorted nor free of duplicates, and a part the model does not know is
// skipped.
std::vector<std::uint32_t> TPlagePermanenceClasse::ListeClasses() const {
  std::vector<std::uint32_t> l = Classes;
  for (std::uint32_t p : PartiesDeClasse)
    if (const TInfosRessource* r = Permanence != nullptr ? Permanence->InfosRessource(ppPartie, p) : nullptr)
      l.push_back(r->Classe);
  return l;
}

std::uint32_t TPlagePermanenceClasse::EffectifClasse(std::uint32_t classe, bool& reduit) {
  std::uint32_t effectif = TPlagePermanence::EffectifClasse(classe, reduit);
  const auto it = PartiesOccupees.find(classe);
  if (it == PartiesOccupees.end() || it->second.empty()) return effectif;
  reduit = true;
  // Each subtraction is capped at what is left, since the unsigned count would wrap below zero: a
  // class of 30 with busy parts of 20 and 15 goes to 10, then 0.
  for (std::uint32_t p : it->second) effectif -= std::min(effectif, Permanence->Effectif(ppPartie, p));
  return effectif;
}

std::uint32_t TPlagePermanenceClasse::CalculerNombreEleves() {
  std::uint32_t total = 0;
  bool reduit = false;
  for (std::uint32_t c : Classes) total += EffectifClasse(c, reduit);
  std::map<std::uint32_t, std::uint32_t> parClasse;
  for (std::uint32_t p : PartiesDeClasse) {
    const TInfosRessource* r = Permanence->InfosRessource(ppPartie, p);
    // A part whose class is already counted whole would count the same students twice.
    if (r == nullptr || ContientTrie(Classes, r->Classe)) continue;
    std::uint32_t& t = parClasse[r->Classe];
    const auto occupees = PartiesOccupees.find(r->Classe);
    // Without busy parts, the free parts are summed but capped at the class, as parts may overlap:
    // 18 and 15 in a class of 30 give 18, then 30. With busy parts, the total is the class less
    // those parts; it is assigned, not added, so further parts of the class leave it unchanged.
    if (occupees == PartiesOccupees.end() || occupees->second.empty())
      t = std::min(t + Permanence->Effectif(ppPartie, p), Permanence->Effectif(ppClasse, r->Classe));
    else
      t = EffectifClasse(r->Classe, reduit);
  }
  for (const auto& [classe, t] : parClasse) total += t;
  return total;
}

// Place and duration are left out, so two different places holding the same groups compare equal.
// A range of another kind fails the cast and is never equal.
bool TPlagePermanenceClasse::EstEgale(const TPlagePermanence& autre) const {
  const auto* o = dynamic_cast<const TPlagePermanenceClasse*>(&autre);
  return o != nullptr && Classes == o->Classes && PartiesDeClasse == o->PartiesDeClasse &&
         PartiesIncertaines == o->PartiesIncertaines && PartiesOccupees == o->PartiesOccupees;
}

void TPlagePermanenceClasse::EvaluerClasse(std::uint32_t classe, std::uint8_t alternance) {
  TInfosRessource* c = Permanence->InfosRessource(ppClasse, classe);
  if (c == nullptr) return;
  std::vector<std::uint32_t> occupees, libres;
  std::uint32_t somme = 0;
  bool avecZero = false;
  for (std::uint32_t p : c->Parties) {
    TInfosRessource* r = Permanence->InfosRessource(ppPartie, p);
    // A part unknown to the model falls among the free ones, but AjouterGroupe then refuses it.
    if (r != nullptr && Permanence->ACoursDe(*r, Place, alternance, false)) {
      occupees.push_back(p);
      const std::uint32_t e = Permanence->Effectif(ppPartie, p);
      somme += e;
      avecZero = avecZero || e == 0;
    } else {
      libres.push_back(p);
    }
  }
  // Recorded before any decision below, because EffectifClasse later subtracts these parts, even
  // when only other parts of the class are added.
  if (!occupees.empty()) {
    std::vector<std::uint32_t>& notees = PartiesOccupees[classe];
    for (std::uint32_t p : occupees) InsererTrie(notees, p);
  }
  // A class without parts also comes this way and is handled whole.
  if (occupees.empty()) {
    (void)AjouterGroupe(ppClasse, classe);
    return;
  }
  // Busy parts adding up to exactly the class leave nobody free: 12 and 18 out of 30 stop here, 12
  // and 15 go on. A busy part with a headcount of 0 makes the sum no proof, so it disables this
  // exit.
  if (!avecZero && somme == Permanence->Effectif(ppClasse, classe)) return;
  if (!libres.empty()) {
    for (std::uint32_t p : libres) {
      const bool liee = std::any_of(occupees.begin(), occupees.end(),
                                    [&](std::uint32_t o) { return Permanence->SontPartiesLiees(p, o); });
      // Marked only once the part has been accepted, so that every uncertain part is also in
      // PartiesDeClasse.
      if (AjouterGroupe(ppPartie, p) && liee) InsererTrie(PartiesIncertaines, p);
    }
    return;
  }
  // Every part busy without covering the class: the class, its headcount less its busy parts.
  if (Permanence->DansPlage(*c, Place) && !Permanence->EstAbsente(ppClasse, classe, Place)) InsererTrie(Classes, classe);
}

bool TPlagePermanenceClasse::AjouterPartieIncertaine(std::uint32_t partie) {
  TInfosRessource* r = Permanence->InfosRessource(ppPartie, partie);
  const std::uint32_t ppj = Permanence->Grille().PasParJour;
  // The PlageDebutFin option holds parts strictly to their span, so no uncertain part is accepted
  // with it.
  if (r == nullptr || ppj == 0 || (Permanence->GetPlages() & PlageDebutFin) != 0) return false;
  const std::uint32_t jour = Place / ppj, pas = Place % ppj;
  if (jour >= r->Jours.size() || !r->Jours[jour].AvecSecondDebut || pas < r->Jours[jour].SecondDebut) return false;
  for (std::uint32_t l : r->Parties) {
    const TInfosRessource* liee = Permanence->InfosRessource(ppPartie, l);
    if (liee == nullptr || jour >= liee->Jours.size()) continue;
    // Both ends are included: with a second start at step 4 and a linked part ending at step 7,
    // steps 4 to 7 are accepted and step 8 is not.
    if (liee->Jours[jour].Cours && pas <= liee->Jours[jour].Fin) {
      InsererTrie(PartiesDeClasse, partie);
      InsererTrie(PartiesIncertaines, partie);
      return true;
    }
  }
  return false;
}

// Returns true if something was added, which for a class may be only some of its parts. Absence is
// tested before the span, so an absent class brings in none of its parts.
bool TPlagePermanenceClasse::AjouterGroupe(std::uint8_t genre, std::uint32_t numero) {
  if (Permanence->EstAbsente(genre, numero, Place)) return false;
  TInfosRessource* r = Permanence->InfosRessource(genre, numero);
  if (r == nullptr) return false;
  if (Permanence->DansPlage(*r, Place)) {
    InsererTrie(genre == ppClasse ? Classes : PartiesDeClasse, numero);
    return true;
  }
  if (genre == ppPartie) return AjouterPartieIncertaine(numero);
  // A class outside its span: its parts within theirs, then the others as uncertain parts.
  bool ajoute = false;
  for (std::uint32_t p : r->Parties) {
    TInfosRessource* partie = Permanence->InfosRessource(ppPartie, p);
    // The class passed its own absence test, but each part can still be absent by itself.
    if (partie == nullptr || Permanence->EstAbsente(ppPartie, p, Place)) continue;
    if (Permanence->DansPlage(*partie, Place)) {
      InsererTrie(PartiesDeClasse, p);
      ajoute = true;
    } else if (AjouterPartieIncertaine(p)) {
      ajoute = true;
    }
  }
  return ajoute;
}

void TPlagePermanenceClasseSemaine::EvaluerRessource(std::uint8_t genre, std::uint32_t numero) {
  TInfosRessource* r = Permanence->InfosRessource(genre, numero);
  if (r == nullptr) return;
  const std::uint8_t alternance = Permanence->Alternance();
  std::uint32_t normal = 0, fn = 0, reel = 0, fr = 0;
  ppCellule(r->GrilleNormale, alternance, Place, normal, fn);
  ppCellule(r->GrilleReelle, alternance, Place, reel, fr);
  // Set before the motives are looked at: a course in either timetable marks the place as occupied
  // even if the resource is not kept.
  if (normal != 0 || reel != 0) Occupee = true;
  const std::uint8_t motifs = Permanence->GetMotifs();
  if ((motifs & MotifPlacesSansCours) != 0 && genre == ppClasse && normal == 0 && reel == 0) {
    // The flags of both timetables are merged, so being unavailable in either one excludes the
    // class unless PlageIndisponible is set.
    if ((Permanence->GetPlages() & PlageIndisponible) != 0 || !ppIndisponible(fr | fn)) EvaluerClasse(numero, alternance);
    return;
  }
  // Two cases go on: an actual course that is itself a study-hall course, or a normal course with
  // nothing in its place that EstCoursModifie confirms. With normal 12 and actual 15, only 15
  // being a study-hall course keeps the resource.
  if (!((motifs & MotifCoursPermanence) != 0 && reel != 0 && Permanence->EstCoursPermanence(reel))) {
    if (reel != 0 || (motifs & MotifCoursNonRemplaces) == 0 || normal == 0) return;
    if (!Permanence->EstCoursModifie(normal)) return;
  }
  // The test on a part sees only classes already added, so classes should be evaluated before
  // parts to avoid listing both.
  if (genre == ppClasse) {
    EvaluerClasse(numero, alternance);
  } else if (!ContientTrie(Classes, r->Classe)) {
    (void)AjouterGroupe(ppPartie, numero);
  }
}

void TPlagePermanenceClasseDomaine::EvaluerRessource(std::uint8_t genre, std::uint32_t numero) {
  TInfosRessource* r = Permanence->InfosRessource(genre, numero);
  if (r == nullptr) return;
  std::uint32_t a = 0, fa = 0, b = 0, fb = 0;
  ppCellule(r->GrilleNormale, 0, Place, a, fa);
  ppCellule(r->GrilleNormale, 1, Place, b, fb);
  // Starts true and is cleared by the first resource that has a course or is available in at least
  // one of the two weeks; it stays true only if none does.
  if (a != 0 || b != 0 || !ppIndisponible(fa) || !ppIndisponible(fb)) Indisponible = false;
  if (a != 0 || b != 0) Occupee = true;
  // Placed after the two flags so that they are also up to date for a break place that is switched
  // off.
  if ((Permanence->GetPlages() & PlageDemiPension) == 0 && Permanence->EstPlacePause(Place)) {
    Active = false;
    return;
  }
  const bool libreA = a == 0, libreB = b == 0;
  // One free week is enough, and the alternance passed on names it: free in the first only gives
  // 0, in the second only 1, in both 2.
  if ((Permanence->GetMotifs() & MotifPlacesSansCours) != 0 && genre == ppClasse && (libreA || libreB) &&
      ((Permanence->GetPlages() & PlageIndisponible) != 0 || !ppIndisponible(fa) || !ppIndisponible(fb)))
    EvaluerClasse(numero, libreA && libreB ? 2 : (libreB ? 1 : 0));
}

// ---- Student ranges

bool TPlagePermanenceEleve::RessourceSuivante(std::int32_t& indice, std::uint8_t& genre, std::uint32_t& numero) const {
  if (indice + 1 >= static_cast<std::int32_t>(Eleves.size()) || indice < -1) {
    indice = -1;
    return false;
  }
  ++indice;
  genre = ppEleve, numero = Eleves[static_cast<std::size_t>(indice)];
  return true;
}

// One entry per student, so a class comes back as often as it has students here; NombreClasses
// removes the repeats.
std::vector<std::uint32_t> TPlagePermanenceEleve::ListeClasses() const {
  std::vector<std::uint32_t> l;
  if (Permanence == nullptr) return l;
  for (std::uint32_t e : Eleves) l.push_back(Permanence->ClasseDEleve(e));
  return l;
}

bool TPlagePermanenceEleve::EstEgale(const TPlagePermanence& autre) const {
  const auto* o = dynamic_cast<const TPlagePermanenceEleve*>(&autre);
  return o != nullptr && Eleves == o->Eleves;
}

// ---- The list

void TListePlagePermanence::Trier(bool inverse) {
  // The order must be strict for the sort to be valid: an element never precedes itself, and two
  // nulls are equal. Nulls stay last in the inverse order too, and stable sorting keeps full ties
  // in the order they were added.
  std::stable_sort(Plages.begin(), Plages.end(), [inverse](TPlagePermanence* a, TPlagePermanence* b) {
    if (a == b) return false;
    if (a == nullptr || b == nullptr) return b == nullptr;
    return a->Comparer(*b, inverse) < 0;
  });
}

bool TListePlagePermanence::PlageSuivante(std::int32_t& indice, TPlagePermanence*& plage) const {
  // Any negative index starts at the first element, and null elements are stepped over. At the end
  // the index is back to -1, so the same variable can start a new pass.
  for (std::int64_t i = std::max<std::int64_t>(indice + 1, 0); i < static_cast<std::int64_t>(Plages.size()); ++i)
    if (Plages[static_cast<std::size_t>(i)] != nullptr) {
      indice = static_cast<std::int32_t>(i);
      plage = Plages[static_cast<std::size_t>(i)];
      return true;
    }
  indice = -1;
  plage = nullptr;
  return false;
}

}  // namespace brevanor
