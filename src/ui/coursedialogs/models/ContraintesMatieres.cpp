/*
 * Edits the constraints that link a subject A to a subject B, class by class, as a grid with one
 * row per class and one column per constraint. The base holds the truth and etat.Lignes is a
 * picture of it: edits on classes write to the base, note the classes in ClassesModifiees and
 * rebuild the rows. Adding or removing subjects B leaves the rows alone until
 * ActualiserListeMatieresB reads them again. RecalculerViolationsClasses consumes the noted
 * classes, so it belongs after the edits.
 */
#include "ui/coursedialogs/models/ContraintesMatieres.h"

#include <algorithm>

#include "core/services/Qo.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/ValeursPlacesAssouplies.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "model/courses/Classes.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TCMC = TContrainteMatiereClasse;

// The class's position in the classes' name order (index 3), from 1; 0 when missing.
std::uint32_t cmPositionClasse(const std::vector<std::uint32_t>& ordre, std::uint32_t classe) {
  const auto it = std::find(ordre.begin(), ordre.end(), classe);
  return it == ordre.end() ? 0 : static_cast<std::uint32_t>(it - ordre.begin()) + 1;
}

void cmTrier(TNetBase* base, TEtatContraintesMatieres& etat) {
  // The keys are all computed before the sort, so comparing two rows never reads the base. Rows
  // with equal keys keep their present order.
  const std::vector<std::uint32_t> ordre = ClassesEnOrdre(base);
  for (TLigneContrainteClasse& l : etat.Lignes)
    l.Cle = CleTriClasse(base, l, cmPositionClasse(ordre, l.Classe), etat.ColonneTri);
  std::stable_sort(etat.Lignes.begin(), etat.Lignes.end(),
                   [](const TLigneContrainteClasse& a, const TLigneContrainteClasse& b) { return a.Cle < b.Cle; });
}

const TLigneContrainteClasse* cmLigne(const TEtatContraintesMatieres& etat, std::uint32_t classe) {
  for (const TLigneContrainteClasse& l : etat.Lignes)
    if (l.Classe == classe) return &l;
  return nullptr;
}

// The record of the column's constraint for the class, read from the base.
std::uint32_t cmContrainte(TNetBase* base, const TEtatContraintesMatieres& etat, std::uint32_t classe,
                           std::size_t colonne) {
  // The pair and the kind must both come from the column, because two columns share a kind and
  // differ by the order of the subjects. The lookup does not depend on the rows being up to date.
  const auto [m1, m2] = CoupleDeColonne(etat, colonne);
  return TCMC::Numero(base, classe, m1, m2, GenreDeColonneContrainte(colonne));
}

bool cmCreer(TNetBase* base, const TEtatContraintesMatieres& etat, std::uint32_t classe, std::size_t colonne,
             std::uint32_t heures) {
  const auto [m1, m2] = CoupleDeColonne(etat, colonne);
  return TCMC::Creer(base, classe, m1, m2, GenreDeColonneContrainte(colonne), heures, false, false);
}

// One class's hour value: create, change or delete as the value says.
bool cmHeures(TNetBase* base, TEtatContraintesMatieres& etat, std::uint32_t classe, std::size_t colonne,
              std::uint32_t valeur) {
  const std::uint32_t existante = cmContrainte(base, etat, classe, colonne);
  bool ok = true;
  if (existante == 0) {
    // Value 0 with no record is already the wanted state: nothing is written and the result is a
    // success.
    if (valeur > 0) ok = cmCreer(base, etat, classe, colonne, valeur);
  } else if (valeur > 0) {
    ok = TCMC::ModifierMaxHeuresNumero(base, existante, valeur);
  } else {
    ok = TCMC::SupprimerNumero(base, existante, false);
  }
  // Noted even when the write failed or nothing changed: recalculating one class too many is
  // harmless to the result, missing one is not.
  etat.ClassesModifiees.insert(classe);
  return ok;
}

}  // namespace

std::uint8_t GenreDeColonneContrainte(std::size_t colonne) {
  // Columns 3 and 4 share kind 3, so the kind alone cannot identify a column; CoupleDeColonne
  // tells them apart by the order of the subjects. An index past the table gives
  // IncompatibiliteAucune.
  static constexpr std::array<std::uint8_t, NombreColonnesContrainte> genres{0, 1, 2, 3, 3, 4, 5};
  return colonne < genres.size() ? genres[colonne] : IncompatibiliteAucune;
}

std::pair<std::uint32_t, std::uint32_t> CoupleDeColonne(const TEtatContraintesMatieres& etat, std::size_t colonne) {
  // With A 12 and B 30, this column works on the pair (30, 12) and the others on (12, 30).
  if (colonne == ColonneSuccessionBA) return {etat.MatiereB, etat.MatiereA};
  return {etat.MatiereA, etat.MatiereB};
}

void EntrerContraintesMatieres(TEtatContraintesMatieres& etat) { etat.FenetreActive = true; }

void SortirContraintesMatieres(TEtatContraintesMatieres& etat) {
  // The subjects, the sort column and ClassesModifiees are kept, so the violations of edited
  // classes can still be recalculated after leaving.
  etat.MatieresB.clear();
  etat.Lignes.clear();
  etat.ClassesSelectionnees.clear();
  etat.FenetreActive = false;
}

std::vector<std::uint32_t> ConstruireListeMatieresB(TNetBase* base, std::uint32_t matiereA) {
  std::vector<std::uint32_t> matieres;
  if (matiereA == 0) return matieres;
  (void)TCMC::PourChaque(base, 0, [&](std::uint32_t n) {
    // A couple may have many records, by class and by kind, hence the search before adding.
    // Records where matiereA stands second do not bring their other subject into the list.
    TypeContrainteMatiereClasse c;
    if (TCMC::Lire(base, n, c) && c.NumeroMatiere1 == matiereA &&
        std::find(matieres.begin(), matieres.end(), c.NumeroMatiere2) == matieres.end())
      matieres.push_back(c.NumeroMatiere2);
    return false;
  });
  // Pairing each rank with its subject computes the rank once per subject, and two equal ranks
  // fall back on the subject number, which keeps the order stable from one call to the next.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> rangs;
  for (const std::uint32_t m : matieres) rangs.emplace_back(TMatiere::RangLibelle(base, m), m);
  std::sort(rangs.begin(), rangs.end());
  for (std::size_t i = 0; i < rangs.size(); ++i) matieres[i] = rangs[i].second;
  return matieres;
}

int ActualiserListeMatieresB(TNetBase* base, TEtatContraintesMatieres& etat, bool unSujet) {
  etat.MatieresB = unSujet ? ConstruireListeMatieresB(base, etat.MatiereA) : std::vector<std::uint32_t>{};
  int ligne = -1;
  if (unSujet) {
    if (etat.MatieresB.empty()) {
      etat.MatiereB = 0;
    } else {
      const auto it = std::find(etat.MatieresB.begin(), etat.MatieresB.end(), etat.MatiereB);
      // The former B stays selected if it is still listed, else the first line is taken: with B at
      // 30 and the list {12, 45}, ligne is 0 and B becomes 12.
      ligne = it == etat.MatieresB.end() ? 0 : static_cast<int>(it - etat.MatieresB.begin());
      etat.MatiereB = etat.MatieresB[static_cast<std::size_t>(ligne)];
    }
  }
  // Comes last because the rows depend on the MatiereB just chosen.
  ConstruireLignesClasses(base, etat);
  return ligne;
}

bool AjouterMatieresB(TNetBase* base, TEtatContraintesMatieres& etat, const std::vector<std::uint32_t>& matieres) {
  bool ok = true;
  for (const std::uint32_t m : matieres) {
    if (m == 0 || m == etat.MatiereA) continue;  // a subject is never incompatible with itself
    if (!TCMC::InitialiserContrainteMatiere(base, etat.MatiereA, m, 1)) {
      // One failure does not stop the remaining subjects; it only makes the final result false.
      ok = false;
      continue;
    }
    // The last subject added successfully becomes B, so a following ActualiserListeMatieresB
    // selects it.
    etat.MatiereB = m;
  }
  return ok;
}

bool SupprimerMatieresB(TNetBase* base, std::uint32_t matiereA, const std::vector<std::uint32_t>& matieres) {
  // The numbers are gathered in full before the deletion, so no record disappears while the
  // records are being walked. A record met twice is kept once.
  std::vector<std::uint32_t> numeros;
  const auto ajouter = [&](std::uint32_t n) {
    if (std::find(numeros.begin(), numeros.end(), n) == numeros.end()) numeros.push_back(n);
    return false;
  };
  for (const std::uint32_t m : matieres) {
    (void)TCMC::PourChaqueDuCouple(base, matiereA, m, ajouter);
    (void)TCMC::PourChaqueDuCouple(base, m, matiereA, ajouter);
  }
  // Nothing to delete counts as success, and no order is sent to the base.
  if (numeros.empty()) return true;
  // Both directions are listed, twins included: the order deletes exactly these.
  return TCMC::SupprimerTableau(base, numeros, false);
}

std::vector<std::uint32_t> ClassesEnOrdre(TNetBase* base) {
  std::vector<std::uint32_t> classes;
  TNetGenre* t = TAccesClasses::Table(base);
  if (t == nullptr) return classes;
  const std::uint32_t vide = TAccesClasses::NumeroVide(base);
  const std::uint32_t nombre = t->NombreArticles();
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    // Index 3 gives the name order on which cmPositionClasse and the sort keys rely.
    const std::uint32_t c = TypeQo::ArticleALaPosition(t->Curseur(), p, 3);
    // The number given by NumeroVide stands for no class to list, so it gets neither a row nor a
    // place in the orders applied to all classes.
    if (c != 0 && c != vide) classes.push_back(c);
  }
  return classes;
}

void ConstruireLignesClasses(TNetBase* base, TEtatContraintesMatieres& etat) {
  etat.Lignes.clear();
  // Without both subjects there is no couple to look up, so the grid stays empty.
  if (etat.MatiereA == 0 || etat.MatiereB == 0) return;
  for (const std::uint32_t c : ClassesEnOrdre(base)) {
    TLigneContrainteClasse l;
    l.Classe = c;
    // The row holds record numbers, 0 meaning no constraint. That is one lookup per class and
    // column, which is why the grouped edits rebuild the rows once at their end.
    for (std::size_t i = 0; i < NombreColonnesContrainte; ++i) l.Contraintes[i] = cmContrainte(base, etat, c, i);
    etat.Lignes.push_back(l);
  }
  cmTrier(base, etat);
}

std::uint32_t CleTriClasse(TNetBase* base, const TLigneContrainteClasse& ligne, std::uint32_t position, int colonne) {
  // The position in name order is the low part of each key and settles ties. A column outside the
  // grid, such as -1, leaves it alone and so sorts by name.
  if (colonne < 0 || colonne >= static_cast<int>(NombreColonnesContrainte)) return position;
  const std::uint32_t contrainte = ligne.Contraintes[static_cast<std::size_t>(colonne)];
  // Marked classes come first: a class at position 7 has key 7 with the constraint and 10,007
  // without.
  if (!EstColonneHeures(static_cast<std::size_t>(colonne))) return contrainte == 0 ? position + 10'000 : position;
  // In an hours column, classes without a record go last: position 7 gives 1,000,007, against
  // 40,007 for a maximum of 4. The groups stay apart while positions are below 10,000 and maxima
  // below 100.
  if (contrainte == 0) return position + 1'000'000;
  return position + TCMC::GetMaxHeures(base, contrainte) * 10'000;
}

void TrierLignesClasses(TNetBase* base, TEtatContraintesMatieres& etat, int colonne) {
  // Remembered in the state, so the rebuild after an edit sorts the rows the same way.
  etat.ColonneTri = colonne;
  cmTrier(base, etat);
}

std::string TexteCelluleHeures(TNetBase* base, std::uint32_t contrainte) {
  // A record whose maximum is 0 is shown like a missing one.
  if (contrainte == 0 || TCMC::GetMaxHeures(base, contrainte) == 0) return "-";
  return TCMC::TexteMaxHeures(base, contrainte);
}

bool CliquerMarque(TNetBase* base, TEtatContraintesMatieres& etat, std::uint32_t classe, std::size_t colonne) {
  // The hour columns are refused because a click only switches a mark on or off and carries no
  // value.
  if (colonne >= PremiereColonneHeures) return false;
  const std::uint32_t existante = cmContrainte(base, etat, classe, colonne);
  // The direction of the switch comes from the record just read in the base, not from the row
  // displayed. A mark is created with 0 hours.
  const bool ok = existante != 0 ? TCMC::SupprimerNumero(base, existante, false) : cmCreer(base, etat, classe, colonne, 0);
  etat.ClassesModifiees.insert(classe);
  ConstruireLignesClasses(base, etat);
  return ok;
}

bool AffecterHeures(TNetBase* base, TEtatContraintesMatieres& etat, std::uint32_t classe, std::size_t colonne,
                    std::uint32_t valeur) {
  if (!EstColonneHeures(colonne)) return false;
  const bool ok = cmHeures(base, etat, classe, colonne, valeur);
  ConstruireLignesClasses(base, etat);
  return ok;
}

bool AffecterHeuresClasses(TNetBase* base, TEtatContraintesMatieres& etat, std::size_t colonne, std::uint32_t valeur,
                           bool surSelection) {
  if (!EstColonneHeures(colonne)) return false;
  const std::vector<std::uint32_t> classes = surSelection ? etat.ClassesSelectionnees : ClassesEnOrdre(base);
  bool ok = true;
  // cmHeures stands to the left of && so that it runs for each class; the other way round, the
  // first failure would skip all the classes after it.
  for (const std::uint32_t c : classes) ok = cmHeures(base, etat, c, colonne, valeur) && ok;
  ConstruireLignesClasses(base, etat);
  return ok;
}

TSaisieRapideContrainte PreparerSaisieRapide(TNetBase* base, const TEtatContraintesMatieres& etat,
                                             std::size_t colonne) {
  TSaisieRapideContrainte s;
  s.Genre = GenreDeColonneContrainte(colonne);
  s.Permute = colonne == ColonneSuccessionBA;
  s.Matiere1 = s.Permute ? etat.MatiereB : etat.MatiereA;
  s.Matiere2 = s.Permute ? etat.MatiereA : etat.MatiereB;
  // Both class lists and the two subjects are copied into the entry, so validation applies to what
  // was prepared even if the selection changes meanwhile.
  s.Toutes = ClassesEnOrdre(base);
  s.Selection = etat.ClassesSelectionnees;
  TypeContrainteMatiereClasse cle = TCMC::Initialiser();
  cle.NumeroMatiere1 = s.Matiere1;
  cle.NumeroMatiere2 = s.Matiere2;
  cle.Incompatibilite = s.Genre;
  // Proposes assigning while at least one class lacks the constraint, and removing otherwise: with
  // 5 classes selected, 3 having it leads to choice 1 and all 5 to choice 3. Without a usable
  // selection, the same test on all classes leads to choice 0 or 2.
  if (s.SelectionPossible()) {
    const bool affecter = TCMC::NombreClassesAvecContrainte(base, s.Selection, cle) < s.Selection.size();
    s.Choix[affecter ? 1 : 3] = true;
  } else {
    const bool affecter = TCMC::NombreClassesAvecContrainte(base, s.Toutes, cle) < s.Toutes.size();
    s.Choix[affecter ? 0 : 2] = true;
  }
  return s;
}

bool ValiderSaisieRapide(TNetBase* base, TEtatContraintesMatieres& etat, const TSaisieRapideContrainte& saisie) {
  // Choices 0 and 2 concern all classes, 1 and 3 the selection; 0 and 1 assign, 2 and 3 remove.
  const bool toutes = saisie.Choix[0] || saisie.Choix[2];
  const bool affecter = saisie.Choix[0] || saisie.Choix[1];
  // Refused before anything is written or noted.
  if (!toutes && !saisie.SelectionPossible()) return false;
  const std::vector<std::uint32_t>& classes = toutes ? saisie.Toutes : saisie.Selection;
  bool ok = true;
  if (affecter) {
    // As with the hours, the creation comes before && and so is tried for each class despite
    // earlier failures.
    for (const std::uint32_t c : classes)
      ok = TCMC::Creer(base, c, saisie.Matiere1, saisie.Matiere2, saisie.Genre, 0, false, false) && ok;
  } else {
    std::vector<std::uint32_t> numeros;
    // Classes without the constraint contribute no number, and the rest are deleted in a single
    // order. If none has it, the removal succeeds without touching the base.
    for (const std::uint32_t c : classes)
      if (const std::uint32_t n = TCMC::Numero(base, c, saisie.Matiere1, saisie.Matiere2, saisie.Genre); n != 0)
        numeros.push_back(n);
    if (!numeros.empty()) ok = TCMC::SupprimerTableau(base, numeros, true);
  }
  etat.ClassesModifiees.insert(classes.begin(), classes.end());
  ConstruireLignesClasses(base, etat);
  return ok;
}

void RecalculerViolationsClasses(TNetBase* base, TEtatContraintesMatieres& etat) {
  // Each step depends on the one before, so a missing base, context, evaluation or violation
  // manager ends in a null gestion. The recalculation is then skipped, but the set is still
  // emptied below.
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  TContexteEvaluation* evaluation = contexte != nullptr ? ContexteEvaluation(*contexte, base->GetNumero()) : nullptr;
  TGestionViolationsBase* gestion = evaluation != nullptr ? evaluation->GestionViolations() : nullptr;
  if (gestion != nullptr && !etat.ClassesModifiees.empty()) {
    // One list per kind of resource; only the classes' list is filled, which limits the update to
    // the classes edited.
    std::array<std::vector<std::uint32_t>, 5> ressources;
    ressources[GenreClasse].assign(etat.ClassesModifiees.begin(), etat.ClassesModifiees.end());
    TValeursPlacesAssouplies valeurs(evaluation->Etat(), evaluation->Parametres().Dimensions,
                                     evaluation->Assouplissements(), gestion);
    gestion->MettreAJourAssouplissement(ressources, MotAnnee, valeurs);
  }
  etat.ClassesModifiees.clear();
}

}  // namespace brevanor
