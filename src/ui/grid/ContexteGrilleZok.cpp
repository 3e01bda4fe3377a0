#include "ui/grid/ContexteGrilleZok.h"

#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/grid/models/GenreContexteGrille.h"

namespace brevanor {

namespace {

constexpr std::int32_t capaciteFiltrageMatieres = 16;

}  // namespace

TFiltrageCours::TFiltrageCours() = default;
TFiltrageCours::~TFiltrageCours() = default;

void TFiltrageCours::Ajouter(std::uint32_t matiere) {
  if (!Matieres) Matieres = std::make_unique<TTableauIndices>(capaciteFiltrageMatieres);
  (void)Matieres->Inserer(matiere);  // a subject given twice stays once
}

void TFiltrageCours::Vider() {
  if (Matieres) Matieres->Vider();
}

bool TFiltrageCours::EstExclu(std::uint32_t matiere) const {
  return !Matieres || Matieres->GetNombreElements() == 0 || !Matieres->Contient(matiere);
}

TZokContexteGrille::TZokContexteGrille(TBVCustomGrille* grille) : TContexteGrille(grille) {}
TZokContexteGrille::~TZokContexteGrille() = default;

int TZokContexteGrille::Genre() const {
  TBVCustomGrille* grille = GetGrille();
  if (grille == nullptr) return ContexteSansGrille;
  TSituationGrille s;
  s.GrilleComplexe = dynamic_cast<TCustomGrilleComplexe*>(grille) != nullptr;
  s.GrilleEmploiDuTemps = dynamic_cast<TCustomGrilleZoom*>(grille) != nullptr;
  if (TContexteGrilles* contexte = ContexteGrilles()) {
    IShellGrilles& shell = contexte->GetShell();
    const TFenetreAffichage fenetre = shell.FenetreAffichageCourante();
    s.FenetreGrilleSemaine = fenetre == TFenetreAffichage::GrilleSemaine;
    s.FenetreGrilleAbsences = fenetre == TFenetreAffichage::GrilleAbsences;
    s.FenetrePlanningHebdomadaire = fenetre == TFenetreAffichage::PlanningHebdomadaire;
    s.Groupe = shell.GroupeDeTravailCourant();
    s.Onglet = shell.OngletCourant();
    s.Affichage = shell.AffichageCourant();
    s.PlanningConseils = contexte->GetConseils().EstPlanningConseils(grille);
  }
  return GenreDeSituationGrille(s);
}

std::unique_ptr<TContexteGrille> TZokContexteGrille::Creer(TBVCustomGrille* grille) {
  return std::make_unique<TZokContexteGrille>(grille);
}

}  // namespace brevanor
