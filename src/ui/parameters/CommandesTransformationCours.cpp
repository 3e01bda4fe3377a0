/*
 * Changes the selected courses in two steps that share Candidats and Transformables.
 * PreparerTransformationCours filters the selection, counts it and asks for confirmation when the
 * situation calls for it. TransformerCours then opens the window on the transformation table, does
 * the work from the window's callback and writes the number of changed courses back through the
 * pointer kept by the first step. The preparation therefore has to run first.
 */
#include "ui/parameters/CommandesTransformationCours.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/PreferencesUtilisateur.h"
#include "kernel/TableauIndices.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/windows/Messages.h"
#include "ui/parameters/FicheParametrePreferencesPlacement.h"
#include "ui/parameters/FicheTransformationCours.h"
#include "ui/parameters/models/TransformationCours.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/EnsemblesCours.h"
#include "ui/resources/TraitementParLot.h"

namespace brevanor {

namespace {

std::vector<std::uint32_t> ctcListe(const TTableauIndices& t) {
  std::vector<std::uint32_t> v;
  // Elements of a TTableauIndices count from 1, so the bound is included: three elements are read
  // at 1, 2 and 3.
  for (std::int32_t i = 1; i <= t.GetNombreElements(); ++i) v.push_back(t.Element(i));
  return v;
}

// The new courses in the sheet and in the course displays' selections.
void ctcMontrer(const std::vector<std::uint32_t>& cours) {
  TTableauIndices t;
  for (const std::uint32_t n : cours) t.Inserer(n);
  TContexteFichesCours* fiches = ContexteFichesCours();
  AfficherCoursDansFiches(t, fiches != nullptr ? fiches->FicheGlobale : nullptr);
}

}  // namespace

bool TCommandesTransformationCours::PreparerTransformationCours(const TCommandeMenu&, std::int32_t& nombre,
                                                                std::int32_t& transformables) {
  TContexteApplication& contexte = Contexte;
  TNetBase* base = contexte.BaseCourante();
  // Both are reset before the base is tested, so a preparation that fails leaves nothing from an
  // earlier one.
  Candidats.clear();
  Transformables = nullptr;
  if (base == nullptr) return false;
  TTableauIndices cours;
  CopierSelectionFicheCours(cours);
  // Counted before any removal: with 10 courses selected, 3 taken out for the period and 2 not
  // transformable, nombre is 10 and transformables 5.
  nombre = cours.GetNombreElements();
  // Out: the courses that cannot change in the active period (calendar, closed periods), then
  // every placed course.
  std::string compteRendu;
  RetirerCoursHorsPeriodeActive(base, cours, compteRendu);
  for (const std::uint32_t n : ctcListe(cours))
    if (CoursTransformable(base, n)) Candidats.push_back(n);
  transformables = static_cast<std::int32_t>(Candidats.size());
  // Keeps the address of the caller's variable, which must still exist when TransformerCours
  // writes the final count there.
  Transformables = &transformables;
  // No candidate is not a failure: the caller learns of it from transformables being 0, and no
  // question is asked.
  if (Candidats.empty()) return true;
  TTableauIndices restants;
  for (const std::uint32_t n : Candidats) restants.Inserer(n);
  TSituationTransformation s;
  s.Nombre = nombre;
  s.Transformables = transformables;
  const TDomaineAffiche& affiche = DomaineAffiche(contexte, contexte.NumeroBaseCourante());
  // A period counts as active only when the domain shown is less than the whole year; closed
  // periods are looked up only in the other case.
  s.PeriodeActive = affiche.Domaine != TypeDomaineHebdomadaire::AnneeEntiere();
  s.NomPeriodeActive = TPeriode::GetNom(base, affiche.PeriodeCourante);
  s.HorsPeriodeActive = !TousCoursEntierementDansPeriodeActive(base, restants);
  if (!s.PeriodeActive && ContientCoursDansPeriodesCloturees(base, restants)) {
    TTableauIndices periodes;
    PeriodesClotureesDesCours(base, restants, periodes);
    for (const std::uint32_t p : ctcListe(periodes)) s.Cloturees.push_back(TPeriode::GetNom(base, p));
  }
  s.NonFractionnables = static_cast<std::int32_t>(CompterCoursFixes(base, restants));
  if (const std::optional<TQuestionTransformation> q = QuestionTransformation(s))
    if (AfficherMessage(true, q->Texte, q->Titre, 0, MDBYes | MDBNo) != mrYes) {
      // After a refusal the address is dropped, so a later TransformerCours has no count to write
      // to.
      Transformables = nullptr;
      return false;
    }
  return true;
}

bool TCommandesTransformationCours::TransformerCours(const TCommandeMenu&) {
  TContexteApplication& contexte = Contexte;
  auto* base = dynamic_cast<TNetBaseZoK*>(contexte.BaseCourante());
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, contexte.NumeroBaseCourante());
  std::int32_t* compte = Transformables;
  // Taken and cleared at once, ahead of the early returns, so the address serves for one run only.
  Transformables = nullptr;
  if (base == nullptr || edt == nullptr) return false;
  // A base with 0 steps per day is treated as having 1, so neither the table reading nor the model
  // receives zero.
  const std::uint32_t pas = std::max<std::uint32_t>(base->Infos().PasParJour, 1);
  // The table kept with the display preferences; none kept yet: the default table.
  TPreferencesUtilisateur* preferences = PreferencesSessionCourante(contexte);
  TTableTransformation table = preferences != nullptr ? LireTableTransformation(preferences->TransformationCours, pas)
                                                      : TTableTransformation{};
  if (preferences == nullptr || preferences->TransformationCours.empty()) table = TableTransformationParDefaut();
  TModeleTransformation modele(table, pas);
  TBilanTransformation bilan;
  const auto texteDuree = [&contexte](std::uint32_t n) {
    std::string t;
    TOutilDuree::FormaterNombreDePas(contexte, n, t);
    return t;
  };
  const TypeDomaineHebdomadaire semaines = DomaineAffiche(contexte, contexte.NumeroBaseCourante()).Domaine;
  // The work runs inside this callback, which answers false when the table is empty and true once
  // the courses are treated; it fills bilan by reference for the code after the window.
  const int resultat = ExecuterTransformationCours(modele, texteDuree, [&] {
    if (table.Vide()) {
      (void)AfficherMessage(false, TraduireOuCle("WinTransPasTransformationAEffectuer"), {}, 0, MDBOk);
      return false;
    }
    TContexteFichesCours* fiches = ContexteFichesCours();
    if (fiches == nullptr || fiches->Base != base) {
      // Without a sheet open on this base, the courses are those kept in Candidats by the
      // preparation; the other path takes the current course at each turn.
      bilan = TransformerCoursSelectionnes(*edt, Candidats, table, semaines);
      return true;
    }
    // Through the course-list driver over the sheet's courses (its waiting window, the
    // current course kept); the new courses shown at the end.
    const std::vector<std::uint32_t> modifies = TraiterCoursParLot(
        [&](bool& modifie) {
          // The qualification is needed: inside this method the plain name would find the member
          // TransformerCours and hide the free function.
          modifie = brevanor::TransformerCours(*edt, TCours::Courant(base), table, semaines, bilan.Nouveaux);
        },
        [&] { ctcMontrer(bilan.Nouveaux); }, TOptionsTraitementParLot{});
    bilan.Transformes = static_cast<std::int32_t>(modifies.size());
    return true;
  });
  // Done before the result is tested, so the table is kept even when the window is cancelled.
  if (preferences != nullptr) preferences->TransformationCours = EcrireTableTransformation(table);
  // A cancelled window still answers true and leaves the caller's count as the preparation set it.
  if (resultat != mrOk) return true;
  if (compte != nullptr) *compte = bilan.Transformes;
  // Only for the path without a sheet, since the course-list driver has already shown the new
  // courses at its end.
  if (ContexteFichesCours() == nullptr || ContexteFichesCours()->Base != base) ctcMontrer(bilan.Nouveaux);
  return true;
}

void InstallerCommandesTransformationCours(TApplicationClientServeur& application, TCommandesMenus& commandes) {
  commandes.Parametres = std::make_unique<TCommandesTransformationCours>(application.Contexte());
}

}  // namespace brevanor
