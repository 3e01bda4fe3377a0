// What the complex courses dialog asks of the rest of the program, answered over the open
// grids, the grids' display settings, the week-by-week arrangements, the displays' list of
// resources to refresh and the common selection dialog.
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "netbase/NetBaseZoK.h"
#include "ui/coursedialogs/ChoixCoursComplexe.h"
#include "ui/coursedialogs/FicheCoursComplexes.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/ListeSelection.h"
#include "ui/coursedialogs/models/RemplissagesSelection.h"
#include "ui/coursedialogs/models/SelectionDialogue.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {

// Every open grid, once: the zoomed grid window's, the planning's, the find-a-solution
// window's and the week-by-week ones.
std::vector<TCustomGrilleZoom*> accGrillesOuvertes() {
  std::vector<TCustomGrilleZoom*> grilles;
  TContexteGrilles* k = ContexteGrilles();
  if (k == nullptr) return grilles;
  IAffichagesGrilles& a = k->GetAffichages();
  grilles = a.GrillesZoom();
  for (TCustomGrilleZoom* g : {a.GrillePlanning(), a.GrilleTrouverSolution(), a.GrilleSemaineQuotidien(),
                               a.GrillePlanningHebdomadaire()})
    grilles.push_back(g);
  std::erase(grilles, nullptr);
  std::sort(grilles.begin(), grilles.end());
  grilles.erase(std::unique(grilles.begin(), grilles.end()), grilles.end());
  return grilles;
}

// The course and its sessions.
std::vector<std::uint32_t> accCoursEtSeances(TNetBase* base, std::uint32_t cours) {
  std::vector<std::uint32_t> tous{cours};
  if (base != nullptr)
    for (const std::uint32_t s : TCours::GetCoursFils(base, cours)) tous.push_back(s);
  return tous;
}

// 12 pixels below the top-left corner of the window in front.
TRect accAncre() {
  if (const QWidget* devant = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                                  : QApplication::activeWindow()) {
    const QPoint coin = devant->frameGeometry().topLeft() + QPoint(0, 12);
    return {coin.x(), coin.y(), coin.x(), coin.y()};
  }
  return {0, 0, 0, 0};
}

// The selection dialog on one kind, with the empty element; the chosen element in numero.
bool accChoisirParSelection(TNetBase* base, std::uint8_t genre, std::uint32_t& numero) {
  if (base == nullptr) return false;
  TSourceSelectionBase source(base);
  TSessionSelection session;
  // The fills read the base (the weightings' one).
  session.Remplissages = std::make_shared<TDonneesRemplissages>();
  session.Remplissages->Base = base;
  const std::unique_ptr<TFicheSelection> fiche(TFicheSelection::Creer(session, source));
  fiche->Preparer(genre, 0, true, false, false);
  const TRect ancre = accAncre();
  if (fiche->Executer(ancre, fiche->NombreLignesListe(), {}, {}, false, 0) != 1 ||
      fiche->ListeSelection->NombreLignesSelectionnees() < 1 ||
      !session.Liste.AllerALigne(fiche->ListeSelection->LigneSelectionnee(1)) || session.Liste.Courante() == nullptr)
    return false;
  numero = session.Liste.Courante()->Numero;
  return true;
}

}  // namespace

bool TApplicationCoursComplexesFenetres::ChoisirMatiere(std::uint32_t& matiere) {
  return accChoisirParSelection(Contexte != nullptr ? NetBaseDeNumero(*Contexte, NumeroBase) : nullptr,
                                SelectionMatieres, matiere);
}

bool TApplicationCoursComplexesFenetres::ChoisirAlternance(std::uint32_t& alternance) {
  TNetBase* base = Contexte != nullptr ? NetBaseDeNumero(*Contexte, NumeroBase) : nullptr;
  if (base == nullptr) return false;
  return ChoisirAlternanceDansListe(QApplication::activeModalWidget(), accAncre(), ItemsChoixAlternance(base, alternance),
                                    alternance);
}

bool TApplicationCoursComplexesFenetres::ChoisirPonderation(std::uint32_t& ponderation) {
  return accChoisirParSelection(Contexte != nullptr ? NetBaseDeNumero(*Contexte, NumeroBase) : nullptr,
                                SelectionPonderations, ponderation);
}

void TApplicationCoursComplexesFenetres::SuspendreCoursDansGrilles(std::uint32_t cours) {
  // A strip takes a father course with its sessions.
  for (TCustomGrilleZoom* g : accGrillesOuvertes()) {
    g->RetirerCoursDesJournees(cours);
    g->RepeindreBlocs();
  }
}

void TApplicationCoursComplexesFenetres::ReprendreCoursDansGrilles(std::uint32_t cours) {
  const std::vector<TCustomGrilleZoom*> grilles = accGrillesOuvertes();
  for (TCustomGrilleZoom* g : grilles) {
    // With its sessions of now: a distribution made new ones, a cancellation removed them.
    g->AjouterCoursAuxJournees(cours);
    g->RepeindreBlocs();
  }
  if (grilles.empty()) return;
  IAffichagesGrilles& a = ContexteGrilles()->GetAffichages();
  a.ActualiserTraitementGrilleZoom("TtActualiserBoutonOptimiser");
  a.ActualiserTraitementPlanning("TtActualiserBoutonCoursNonPlacesDuPlanningGeneral");
}

bool TApplicationCoursComplexesFenetres::CoursAvecProfesseurMultiple(std::uint32_t cours,
                                                                     const TypeDomaineHebdomadaire& semaines) {
  TNetBase* base = Contexte != nullptr ? NetBaseDeNumero(*Contexte, NumeroBase) : nullptr;
  if (base == nullptr) return false;
  for (const std::uint32_t p :
       TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreProfesseur, semaines))
    if (TProfesseur::NombreSimultane(base, p) > 1) return true;
  return false;
}

bool TApplicationCoursComplexesFenetres::SansAmenagements(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  TNetBase* base = Contexte != nullptr ? NetBaseDeNumero(*Contexte, NumeroBase) : nullptr;
  ILiensSubstitut* liens = Contexte != nullptr ? ServicesSubstituts(*Contexte, NumeroBase).Liens : nullptr;
  if (base == nullptr || liens == nullptr) return true;
  for (const std::uint32_t c : accCoursEtSeances(base, cours)) {
    // A cancellation or a move on the weeks, or a substitution course linked on them.
    if (!(liens->DomaineModifieCours(c) & semaines).EstVide()) return false;
    bool substitut = false;
    liens->PourChaqueSubstitut(c, semaines, [&](std::uint32_t, const TypeDomaineHebdomadaire& lien) {
      substitut = !(lien & semaines).EstVide();
      return !substitut;
    });
    if (substitut) return false;
  }
  return true;
}

bool TApplicationCoursComplexesFenetres::AfficherCodesMatieres() {
  TContexteGrilles* k = ContexteGrilles();
  return k != nullptr && k->GetPreferences().AfficherCodesMatieres();
}

void TApplicationCoursComplexesFenetres::AjouterRessourceAMettreAJour(std::uint8_t genre, std::uint32_t ressource) {
  if (Contexte == nullptr) return;
  if (TRessourcesARafraichir* r = RessourcesAMettreAJour(*Contexte, NumeroBase)) r->AjouterRessource(genre, ressource);
}

}  // namespace brevanor
