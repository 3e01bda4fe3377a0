// Softened place values: a refusal by a softenable rule within its softening is refused only
// softly and noted as a potential violation; without a violable, with a cause that cannot be
// softened or beyond the allowed count the refusal is outright; the softened intermediate
// values lower their threshold by the softening's margin and do not try a refused week again.
#include <gtest/gtest.h>

#include "engine/OutilsAssouplissements.h"
#include "engine/constraints/Contraintes.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/ValeursPlacesAssouplies.h"

using namespace brevanor;
using namespace brevanor::essai;

namespace {

TDimensionsGrille assoupliesGrille() {
  TDimensionsGrille d;
  EXPECT_TRUE(DimensionsGrille(2, 10, 2, d));
  return d;
}

// A teacher's violable of the daily maximum (softening 1 of the standard set, active with 1
// allowed) on softened place values over a temporary manager.
struct TAssoupliesEssai : TEcoleAssouplie {
  std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
  TEtatEvaluation Etat;
  TDimensionsGrille Grille = assoupliesGrille();
  TContexteContraintes Contexte{Grille};
  TGestionViolationsTmp Gestion{Source()};
  TValeursPlacesAssouplies Valeurs{Etat, Grille, Jeu.get(), &Gestion};
  TViolable Violable{DiagMaximumHoraireRessourceJourneeAB, nullptr};

  TAssoupliesEssai() {
    Jeu->AvecAssouplissement = true;
    No(1).SetActif(true);
    Contexte.GenreRessource = GenreMoteurProfesseur;
    Contexte.NumeroRessource = Prof;
    Valeurs.Reinitialiser(&Contexte, nullptr, false, MotAnnee);
    Violable.Violation.Diagnostic = DiagMaximumHoraireRessourceJourneeAB;
    Violable.Violation.GenreRessource = GenreMoteurProfesseur;
    Violable.Violation.NumeroRessource = Prof;
    Violable.Violation.DernierJour = 1;
    Violable.Violation.GenreViolation = PlageJournee;
    Violable.Violation.Semaines = MotAnnee;
    Violable.Violation.PremierePlace = 0;
    Violable.Violation.NombrePlaces = 10;
    Violable.Actif = 1;
  }
};

}  // namespace

TEST(ValeursPlacesAssouplies, ARefusalWithinItsSofteningIsRefusedSoftly) {
  TAssoupliesEssai e;
  e.Valeurs.DefinirViolableCourant(&e.Violable);
  ASSERT_EQ(e.Valeurs.ViolableCourant(), &e.Violable);
  const TMotSemaines w = MotSemaine(3) | MotSemaine(4);
  EXPECT_EQ(e.Valeurs.InterdirePlaceSurSemaines(w, 5, DiagMaximumHoraireRessourceJourneeAB, 0, nullptr), 0u);
  EXPECT_TRUE(e.Valeurs.EstLibreSurSemaines(w, 5));
  EXPECT_FALSE(e.Valeurs.EstSansRefusSurSemaines(w, 5));
  EXPECT_TRUE(e.Valeurs.Causes(3, 5).Contient(DiagMaximumHoraireRessourceJourneeAB));
  ASSERT_EQ(e.Valeurs.PotentiellesALaPlace(5).size(), 1u);
  EXPECT_EQ(e.Valeurs.PotentiellesALaPlace(5)[0].Semaines, w);
  EXPECT_TRUE(e.Valeurs.InterdirePlace(7, 5, DiagMaximumHoraireRessourceJourneeAB, 0, nullptr));
  EXPECT_TRUE(e.Valeurs.EstLibre(7, 5));
  // The same potential violation noted again at the place: one entry, the union of the weeks.
  ASSERT_EQ(e.Valeurs.PotentiellesALaPlace(5).size(), 1u);
  EXPECT_EQ(e.Valeurs.PotentiellesALaPlace(5)[0].Semaines, w | MotSemaine(7));

  // A cause that cannot be softened is refused outright.
  EXPECT_TRUE(e.Valeurs.InterdirePlace(3, 6, DiagIndisponibiliteCours, 0, nullptr));
  EXPECT_FALSE(e.Valeurs.EstLibre(3, 6));
  // Reset: no violable, no potential violation; the plain refusal again.
  e.Valeurs.Reinitialiser(&e.Contexte, nullptr, false, MotAnnee);
  EXPECT_EQ(e.Valeurs.ViolableCourant(), nullptr);
  EXPECT_TRUE(e.Valeurs.PotentiellesALaPlace(5).empty());
  // The cause of the soft refusal goes with it.
  EXPECT_TRUE(e.Valeurs.Causes(3, 5).EstVide());
  EXPECT_EQ(e.Valeurs.InterdirePlaceSurSemaines(w, 5, DiagMaximumHoraireRessourceJourneeAB, 0, nullptr), w);
  EXPECT_FALSE(e.Valeurs.EstLibreSurSemaines(MotSemaine(3), 5));
}

TEST(ValeursPlacesAssouplies, RefusalsAreOutrightWithoutSofteningOrBeyondTheAllowedCount) {
  {
    // Softening inactive: nothing allowed.
    TAssoupliesEssai e;
    e.No(1).SetActif(false);
    e.Valeurs.DefinirViolableCourant(&e.Violable);
    EXPECT_TRUE(e.Valeurs.InterdirePlace(3, 5, DiagMaximumHoraireRessourceJourneeAB, 0, nullptr));
    EXPECT_FALSE(e.Valeurs.EstLibre(3, 5));
  }
  {
    // The resource already carries the one violation allowed.
    TAssoupliesEssai e;
    TypeArticleViolation v;
    v.Identite = IdentiteEssai(GenreMoteurProfesseur, e.Prof, DiagMaximumHoraireRessourceJourneeAB);
    v.Identite.PremierJour = v.Identite.DernierJour = 1;
    v.SemainesViolees = DomaineDe(MotAnnee);
    ASSERT_NE(e.Gestion.CreerViolation(v), 0u);
    e.Valeurs.DefinirViolableCourant(&e.Violable);
    EXPECT_TRUE(e.Valeurs.InterdirePlace(3, 5, DiagMaximumHoraireRessourceJourneeAB, 0, nullptr));
    EXPECT_FALSE(e.Valeurs.EstLibre(3, 5));
  }
  {
    // A violable whose cause cannot be softened never becomes current.
    TAssoupliesEssai e;
    e.Violable.Violation.Diagnostic = DiagIndisponibiliteCours;
    e.Valeurs.DefinirViolableCourant(&e.Violable);
    EXPECT_EQ(e.Valeurs.ViolableCourant(), nullptr);
  }
}

TEST(ValeursPlacesAssouplies, PotentialViolationsNotedWithoutRefusing) {
  TAssoupliesEssai e;
  e.Valeurs.DefinirViolableCourant(&e.Violable);
  // A week already refused at a start notes nothing there.
  e.Valeurs.InterdireUnePlace(4, 2, DiagIndisponibiliteCours, 0, false);
  e.Valeurs.NoterViolationsPotentiellesDebuts(4, 2, 3, 1, nullptr, {}, DiagMaximumHoraireRessourceJourneeAB, 0);
  EXPECT_TRUE(e.Valeurs.PotentiellesALaPlace(2).empty());
  ASSERT_EQ(e.Valeurs.PotentiellesALaPlace(3).size(), 1u);
  EXPECT_EQ(e.Valeurs.PotentiellesALaPlace(3)[0].Semaines, MotSemaine(4));
  EXPECT_TRUE(e.Valeurs.EstLibre(4, 3));

  // Handed to other values, they leave these.
  TValeursPlacesAssouplies autres{e.Etat, e.Grille, e.Jeu.get(), &e.Gestion};
  autres.TransfererViolationsPotentielles(e.Valeurs, 3);
  EXPECT_TRUE(e.Valeurs.PotentiellesALaPlace(3).empty());
  EXPECT_EQ(autres.PotentiellesALaPlace(3).size(), 1u);
  // Copied values do not carry them.
  autres.Assigner(e.Valeurs);
  EXPECT_TRUE(autres.PotentiellesALaPlace(3).empty());
}

TEST(ValeursPlacesAssouplies, IntermediateValuesLowerTheirThresholdAndRememberAFailure) {
  TAssoupliesEssai e;
  e.Valeurs.DefinirViolableCourant(&e.Violable);
  auto* vi = dynamic_cast<TValeursIntermediairesAssouplies*>(e.Valeurs.ValeursIntermediaires());
  ASSERT_NE(vi, nullptr);
  vi->ValeurSurSemaines(3, MotAnnee);
  ASSERT_NE(vi->AssouplissementCourant(), nullptr);
  EXPECT_EQ(vi->Seuil(5, 2), 1);
  // A capacity written below the threshold moves it down.
  vi->SetValeur(5, 2, -1);
  EXPECT_EQ(vi->Seuil(5, 2), -1);
  vi->SetValeur(5, 2, 3);

  // Without the violable's running intermediate values the softening has no margin: the week
  // fails and is not tried again.
  EXPECT_FALSE(vi->TenterAssouplissement(6, 2, false));
  EXPECT_EQ(vi->SemainesEchouees(2), MotSemaine(6));
  EXPECT_EQ(vi->TenterAssouplissementSurSemaines(MotSemaine(6) | MotSemaine(8), 2, 0), 0u);
  EXPECT_EQ(vi->SemainesEchouees(2), MotSemaine(6) | MotSemaine(8));
  vi->ValeurSurSemaines(3, MotAnnee);
  EXPECT_EQ(vi->SemainesEchouees(2), 0u);

  // The capacity exceeded by one within a threshold of 1: the threshold moves down by the
  // margin and the place is no longer exceeded.
  e.No(1).SetSeuilPlus(1);
  vi->SetValeur(9, 2, 0);
  e.Violable.IntermediairesCourants = vi;
  EXPECT_TRUE(vi->TenterAssouplissement(9, 2, false));
  e.Violable.IntermediairesCourants = nullptr;
  EXPECT_LT(vi->Seuil(9, 2), 0);
  TValeursIntermediaires* rendu = vi;
  e.Valeurs.RendreValeursIntermediaires(rendu);
}

namespace {

// An indirect rule whose intermediate values a test gives.
class TIndirecteAssoupliesEssai : public TContrainteIndirecte {
 public:
  TIndirecteAssoupliesEssai() : TContrainteIndirecte(TypeDiagnostics::De({DiagPoidsPedagogiquesJournee}), nullptr) {}
  void Donner(std::initializer_list<TValeursIntermediaires*> objets) { Intermediaires.assign(objets); }
};

}  // namespace

// The pedagogical-weight softening measures the excesses of every intermediate value of its
// rule: their sum saturates, so that two extreme excesses never pass as a small one.
TEST(ValeursPlacesAssouplies, TheWeightMarginSumsExcessesWithoutOverflow) {
  TAssoupliesEssai e;
  TAssouplissement& poids = e.No(9);
  ASSERT_EQ(poids.Famille(), FamilleAssouplissement::PoidsPedagogiques);
  poids.SetActif(true);
  poids.SetSeuilPlus(5);
  TValeursIntermediaires courante(e.Valeurs), a(e.Valeurs), b(e.Valeurs);
  courante.SetValeur(3, 2, -9);  // excess 10: beyond the threshold alone
  TIndirecteAssoupliesEssai regle;
  TViolable violable{DiagPoidsPedagogiquesJournee, &regle};
  violable.IntermediairesCourants = &courante;
  std::int32_t marge = 0;
  a.SetValeur(3, 2, -1);
  b.SetValeur(3, 2, -1);  // excesses 2 and 2: within 5
  regle.Donner({&a, &b});
  ASSERT_TRUE(poids.MargeSurValeurs(3, 2, false, &violable, nullptr, marge));
  EXPECT_EQ(marge, 1);
  a.SetValeur(3, 2, ValeurFigee);
  b.SetValeur(3, 2, ValeurFigee);  // two excesses of 2147483647
  EXPECT_FALSE(poids.MargeSurValeurs(3, 2, false, &violable, nullptr, marge));
}
