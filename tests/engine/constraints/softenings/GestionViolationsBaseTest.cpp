// The violation manager of a base: tracking switched on and off through the base's tables in
// one transaction (a failure leaves the base as it was), a rebuild asked by an older base, the
// last contributing course taking its violation with it, and the snapshot of the violations.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/services/Qo.h"
#include "engine/OutilsAssouplissements.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/ValeursPlacesAssouplies.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "model/OutilsRelations.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor::test {

namespace {

TDimensionsGrille gestionBaseGrille() {
  TDimensionsGrille d;
  EXPECT_TRUE(DimensionsGrille(2, 10, 2, d));
  return d;
}

// A manager whose switching off fails after its first deletion.
class TGestionViolationsEchec : public TGestionViolationsBase {
 public:
  using TGestionViolationsBase::TGestionViolationsBase;
  bool FermerTables() override {
    if (!Echouer) return TGestionViolationsBase::FermerTables();
    TypeCurseurQo curseur;
    TypeQo::OuvrirCurseurAuDebut(curseur, Relations, 0);
    const void* article = nullptr;
    if (TypeQo::CurseurArticle(curseur, article)) Liberer(TableRelationsViolationCours(Base())->Detruire(curseur.Numero));
    return false;
  }
  TNetBaseZoK* Base() const { return BaseEssai; }
  TNetBaseZoK* BaseEssai = nullptr;
  bool Echouer = false;
};

}  // namespace

// A teacher and two courses of the base, the same in the engine's school.
class GestionViolationsBase : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    prof = AjouterRessource(GenreProfesseur);
    ASSERT_EQ(ecole.Ecole.AjouterRessource(GenreMoteurProfesseur), prof);
    for (std::uint32_t place : {10u, 13u}) {
      const std::uint32_t c = CreerCours(Modele(place, 2));
      TCoursMoteur m = essai::CoursRegle(place, 2, EtatPose, MotAnnee);
      m.DomainePotentiel = MotAnnee;
      ASSERT_EQ(ecole.Ecole.AjouterCours(m), c);
      ecole.Ecole.Lier(c, GenreMoteurProfesseur, prof);
      cours.push_back(c);
    }
    gestion = std::make_unique<TGestionViolationsEchec>(base, ecole.Source(), nullptr);
    gestion->BaseEssai = base;
    valeurs = std::make_unique<TValeursPlacesAssouplies>(etat, grille, ecole.Jeu.get(), gestion.get());
  }
  void TearDown() override {
    valeurs.reset();
    gestion.reset();
    BaseRelationsEssai::TearDown();
  }
  std::uint32_t Nombre(bool violations) const {
    return (violations ? TableViolations(base) : TableRelationsViolationCours(base))->NombreArticles();
  }
  TViolationPotentielle Potentielle() const {
    TEnregistrementViolation e;
    e.Diagnostic = DiagMaximumHoraireRessourceJourneeAB;
    e.GenreRessource = GenreMoteurProfesseur;
    e.NumeroRessource = prof;
    e.GenreViolation = PlageJournee;
    e.Semaines = MotAnnee;
    e.PremierePlace = 10;
    e.NombrePlaces = 10;
    e.PlaceSituee = 50;
    return CreerViolationPotentielle(e);
  }

  essai::TEcoleAssouplie ecole;
  TEtatEvaluation etat;
  TDimensionsGrille grille = gestionBaseGrille();
  std::unique_ptr<TGestionViolationsEchec> gestion;
  std::unique_ptr<TValeursPlacesAssouplies> valeurs;
  std::uint32_t prof = 0;
  std::vector<std::uint32_t> cours;
};

TEST_F(GestionViolationsBase, TrackingSwitchesOnAndOffThroughTheBaseTables) {
  EXPECT_FALSE(gestion->EstActif());
  // On: the default violation, the courses recording nothing without potential violations.
  ASSERT_TRUE(gestion->Activer(true, *valeurs));
  EXPECT_TRUE(gestion->EstActif());
  EXPECT_EQ(Nombre(true), 1u);
  EXPECT_NE(NumeroViolationParDefaut(base), 0u);
  ASSERT_TRUE(gestion->Activer(true, *valeurs));
  EXPECT_EQ(Nombre(true), 1u);
  // The default violation is never deleted one by one, nor made twice.
  EXPECT_FALSE(gestion->SupprimerViolation(NumeroViolationParDefaut(base)));
  EXPECT_EQ(gestion->CreerViolation(ViolationParDefaut()), 0u);

  ASSERT_TRUE(gestion->EnregistrerViolationPotentielle(cours[0], MotAnnee, Potentielle(), ecole.Jeu.get()));
  EXPECT_EQ(Nombre(true), 2u);
  EXPECT_EQ(Nombre(false), 2u);

  // A switching off that fails halfway leaves every record.
  gestion->Echouer = true;
  EXPECT_FALSE(gestion->Activer(false, *valeurs));
  EXPECT_EQ(Nombre(true), 2u);
  EXPECT_EQ(Nombre(false), 2u);
  EXPECT_TRUE(gestion->EstActif());
  gestion->Echouer = false;
  ASSERT_TRUE(gestion->Activer(false, *valeurs));
  EXPECT_EQ(Nombre(true), 0u);
  EXPECT_EQ(Nombre(false), 0u);
  EXPECT_FALSE(gestion->EstActif());

  // A rebuild asked by an older base switches tracking on once.
  gestion->DemanderReconstruction();
  gestion->ReconstruireSiDemande(*valeurs);
  EXPECT_TRUE(gestion->EstActif());
  EXPECT_FALSE(gestion->ReconstructionEnAttente());
}

// Whether tracking is on follows the violation table whoever changes it, and a rollback.
TEST_F(GestionViolationsBase, TheActiveStateFollowsTheViolationTableThroughRollbacks) {
  ASSERT_TRUE(gestion->Activer(true, *valeurs));
  ASSERT_TRUE(gestion->EstActif());
  TTransactionGardee transaction(base->DebuterTransaction(true));
  ASSERT_TRUE(TypeQo::Supprimer(TableViolations(base)->Curseur(), NumeroViolationParDefaut(base)));
  EXPECT_FALSE(gestion->EstActif());
  transaction.Annuler();
  EXPECT_TRUE(gestion->EstActif());
}

TEST_F(GestionViolationsBase, TheLastContributingCourseTakesItsViolationAway) {
  ASSERT_TRUE(gestion->Activer(true, *valeurs));
  const TViolationPotentielle p = Potentielle();
  std::uint32_t violation = 0;
  ASSERT_TRUE(gestion->EnregistrerViolationPotentielle(cours[0], MotAnnee, p, ecole.Jeu.get(), &violation));
  ASSERT_EQ(gestion->RelationsDeViolation(violation).size(), 2u);

  // The snapshot keeps the violation outside its (inactive) softening.
  ecole.Jeu->AvecAssouplissement = true;
  gestion->ConstruireInstantane(*ecole.Jeu, MotAnnee);
  ASSERT_NE(gestion->ChercherDansInstantane(p.Identite), nullptr);
  EXPECT_EQ(gestion->ChercherDansInstantane(p.Identite)->Semaines, MotAnnee);
  EXPECT_EQ(gestion->CompterDansInstantane(GenreMoteurProfesseur, prof, MotSemaine(5)), 1u);
  EXPECT_EQ(gestion->CompterDansInstantane(GenreMoteurProfesseur, prof + 1, MotAnnee), 0u);
  gestion->LibererInstantane();

  // One course's contributions leave one course: the violation goes with all its relations.
  gestion->RetirerContributions(cours[0], MotAnnee, ecole.Jeu.get(), 10);
  EXPECT_EQ(gestion->ChercherViolation(p), 0u);
  EXPECT_EQ(Nombre(true), 1u);  // the default violation
  EXPECT_EQ(Nombre(false), 0u);
}

// The update of a resource's courses shows its waiting window from 20 courses on.
TEST_F(GestionViolationsBase, TheUpdateOfAResourceWaitsVisiblyFromTwentyCourses) {
  ASSERT_TRUE(gestion->Activer(true, *valeurs));
  std::uint32_t fenetres = 0;
  DialoguesDonnees(contexte).ExecuterAvecPatience = [&](const std::string&, const std::function<void()>& travail) {
    ++fenetres;
    travail();
  };
  const auto ajouter = [&](std::uint32_t n) {
    for (std::uint32_t i = 0; i < n; ++i) {
      TCoursMoteur m = essai::CoursRegle(20 + i % 10, 1, EtatPose, MotAnnee);
      m.DomainePotentiel = MotAnnee;
      ecole.Ecole.Lier(ecole.Ecole.AjouterCours(m), GenreMoteurProfesseur, prof);
    }
  };
  ajouter(17);  // 19 courses of the teacher
  gestion->MettreAJourAssouplissementRessource(GenreMoteurProfesseur, prof, MotAnnee, *valeurs);
  EXPECT_EQ(fenetres, 0u);
  ajouter(1);
  gestion->MettreAJourAssouplissementRessource(GenreMoteurProfesseur, prof, MotAnnee, *valeurs);
  EXPECT_EQ(fenetres, 1u);
  DialoguesDonnees(contexte).ExecuterAvecPatience = nullptr;
}

}  // namespace brevanor::test

namespace brevanor::test {

// A course replaced hands its relations to the new one; a course merged into another widens
// the relation that course already has with the same violation, and its own goes.
TEST_F(GestionViolationsBase, ReplacedAndMergedCoursesKeepTheViolationsTheyShare) {
  const std::uint32_t troisieme = CreerCours(Modele(30, 1));
  TCoursMoteur m = essai::CoursRegle(30, 1, EtatPose, MotAnnee);
  ASSERT_EQ(ecole.Ecole.AjouterCours(m), troisieme);
  ASSERT_TRUE(gestion->Activer(true, *valeurs));
  const TViolationPotentielle p = Potentielle();
  std::uint32_t violation = 0;
  ASSERT_TRUE(gestion->EnregistrerViolationPotentielle(cours[0], MotAnnee, p, ecole.Jeu.get(), &violation));
  const auto coursDesRelations = [&] {
    std::vector<std::uint32_t> v;
    for (std::uint32_t n : gestion->RelationsDeViolation(violation)) {
      TypeRelationViolationCours r;
      EXPECT_TRUE(gestion->LireRelation(n, r));
      v.push_back(r.NumeroCours);
    }
    std::sort(v.begin(), v.end());
    return v;
  };
  ASSERT_EQ(coursDesRelations(), (std::vector<std::uint32_t>{cours[0], cours[1]}));

  ASSERT_TRUE(gestion->RemplacerCours(cours[1], troisieme, MotAnnee, ecole.Jeu.get()));
  EXPECT_EQ(coursDesRelations(), (std::vector<std::uint32_t>{cours[0], troisieme}));

  // The merged course's contribution weeks join those of the relation that stays.
  const std::vector<std::uint32_t> avant = gestion->RelationsDeViolation(violation);
  for (std::uint32_t n : avant) {
    TypeRelationViolationCours r;
    ASSERT_TRUE(gestion->LireRelation(n, r));
    r.DomaineContribution = r.NumeroCours == cours[0] ? Semaines(1, 10) : Semaines(20, 30);
    r.DomaineSiAbsent = r.NumeroCours == cours[0] ? Semaines(1, 5) : Semaines(3, 8);
    ASSERT_TRUE(gestion->ModifierRelation(n, r));
  }
  ASSERT_TRUE(gestion->FusionnerCours(troisieme, cours[0]));
  const std::vector<std::uint32_t> apres = gestion->RelationsDeViolation(violation);
  ASSERT_EQ(apres.size(), 1u);
  TypeRelationViolationCours reste;
  ASSERT_TRUE(gestion->LireRelation(apres.front(), reste));
  EXPECT_EQ(reste.NumeroCours, cours[0]);
  TypeDomaineHebdomadaire joint = Semaines(1, 10);
  for (std::uint32_t s = 20; s <= 30; ++s) joint.Inclure(s);
  EXPECT_EQ(reste.DomaineContribution, joint);
  EXPECT_EQ(reste.DomaineSiAbsent, Semaines(3, 5));
  EXPECT_NE(gestion->ChercherViolation(p), 0u);
}

}  // namespace brevanor::test

namespace brevanor::test {

// A rebuild counts its normal-teaching courses down on the gauge, and every 10 courses lets the
// application handle its messages with the base's table positions kept around it.
TEST_F(GestionViolationsBase, TheRebuildCountsDownAndHandlesMessagesEveryTenCourses) {
  for (std::uint32_t i = 0; i < 23; ++i) {
    TCoursMoteur m = essai::CoursRegle(20 + i % 10, 1, EtatPose, MotAnnee);
    ecole.Ecole.AjouterCours(m);
  }
  TCoursMoteur autreStatut = essai::CoursRegle(30, 1, EtatPose, MotAnnee);
  autreStatut.StatutCours = 1;
  ecole.Ecole.AjouterCours(autreStatut);
  std::vector<std::uint32_t> jauge;
  std::uint32_t messages = 0;
  TNetGenre* profs = Table(GenresRessourcesEssai[GenreProfesseur]);
  ASSERT_TRUE(profs->AllerA(prof));
  TDialoguesDonnees& d = DialoguesDonnees(contexte);
  d.DefinirJauge = [&](std::uint32_t v) { jauge.push_back(v); };
  d.TraiterMessagesEnAttente = [&] {
    ++messages;
    TypeQo::Premier(profs->Curseur(), 0);
    (void)TypeQo::Suivant(profs->Curseur(), 0);
  };
  ASSERT_TRUE(gestion->ReconstruireViolations(*valeurs));
  d.DefinirJauge = nullptr;
  d.TraiterMessagesEnAttente = nullptr;
  EXPECT_EQ(jauge, (std::vector<std::uint32_t>{25, 20, 10, 0}));
  EXPECT_EQ(messages, 3u);
  EXPECT_EQ(TypeQo::ArticleCourant(profs->Curseur()), prof);
}

// A course placed inside the half-board window re-evaluates the other courses of its
// resources' violations whose located span it overlaps (or, taken away, does not): the
// violation no rule finds again then goes. Outside the window, without half-board, or for a
// course that does not share the resource, nothing is evaluated again.
TEST_F(GestionViolationsBase, ACourseInTheHalfBoardWindowReevaluatesItsNeighbours) {
  gestion->DefinirEtatEvaluation(&etat);
  ecole.Parametres.AvecDemiPension = true;
  ecole.Parametres.ServicesDemiPension[0] = {true, 2, 4, 1};
  const std::uint32_t pj = ecole.Parametres.Dimensions.PlacesParJour;
  ASSERT_GT(pj, 6u);
  const std::uint32_t avecProf = CreerCours(Modele(pj + 2, 2));
  TCoursMoteur m = essai::CoursRegle(pj + 2, 2, EtatPose, MotAnnee);
  ASSERT_EQ(ecole.Ecole.AjouterCours(m), avecProf);
  ecole.Ecole.Lier(avecProf, GenreMoteurProfesseur, prof);
  const std::uint32_t sansProf = CreerCours(Modele(pj + 2, 2));
  ASSERT_EQ(ecole.Ecole.AjouterCours(m), sansProf);
  ASSERT_TRUE(gestion->Activer(true, *valeurs));
  // A violation of the teacher on day 1, located at step 2, made by the fixture's two courses.
  const auto violation = [&] {
    TypeArticleViolation v;
    v.Identite.Genre = GenreMoteurProfesseur;
    v.Identite.Ressource = prof;
    v.Identite.PremierJour = v.Identite.DernierJour = 1;
    v.Identite.GenrePlage = PlageJournee;
    v.Identite.Diagnostic = DiagMaximumHoraireRessourceJourneeAB;
    v.SemainesViolees = DomaineDe(MotAnnee);
    v.Comptes.fill(2);
    v.PlaceSituee = pj + 2;
    v.LongueurSituee = 1;
    const std::uint32_t n = gestion->CreerViolation(v);
    for (std::uint32_t c : cours) {
      TypeRelationViolationCours r;
      r.NumeroCours = c;
      r.NumeroViolation = n;
      r.DomaineContribution = DomaineDe(MotAnnee);
      EXPECT_NE(gestion->CreerRelation(r), 0u);
    }
    return n;
  };
  struct Cas {
    const char* Nom;
    bool DemiPension;
    bool AvecLaRessource;
    std::uint32_t Pas;
    bool Sens;
    bool Reevalues;
  };
  const Cas cas[] = {
      {"placé sur la plage située", true, true, 2, true, true},
      {"placé à côté", true, true, 3, true, false},
      {"retiré à côté", true, true, 3, false, true},
      {"retiré de la plage située", true, true, 2, false, false},
      {"hors de la fenêtre", true, true, 5, true, false},
      {"sans demi-pension", false, true, 2, true, false},
      {"sans la ressource", true, false, 2, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ecole.Parametres.AvecDemiPension = c.DemiPension;
    const std::uint32_t n = violation();
    ASSERT_NE(n, 0u);
    gestion->ReevaluerCoursVoisins(c.AvecLaRessource ? avecProf : sansProf, pj + c.Pas, 1, c.Sens, ecole.Jeu.get(),
                                   MotAnnee);
    EXPECT_EQ(TableViolations(base)->Existe(n), !c.Reevalues);
    if (TableViolations(base)->Existe(n)) {
      ASSERT_TRUE(gestion->SupprimerViolation(n));
    }
  }
}

}  // namespace brevanor::test
