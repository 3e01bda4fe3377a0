// The drop of the picked course on a teacher's grid of a school built through the orders: the
// checks and questions, the move through the facade in one transaction, the refusals told,
// the rolled-back trial of the drag, and the week-by-week questions.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <stdexcept>

#include "engine/constraints/MoteurBase.h"
#include "model/courses/Cours.h"
#include "model/timetable/weeks/ServicesParSemaine.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/DepotCours.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Kit.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/windows/Messages.h"

using namespace brevanor;

namespace {

struct TPreferencesDepotEssai : IPreferencesGrilles {
  bool Deplacement = true, Confirmations = true;
  bool DeplacementCoursVerrouilles() override { return Deplacement; }
  bool AfficherConfirmations() override { return Confirmations; }
};

class DepotCoursTest : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    test::BaseContenuEssai::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    Kit = std::make_unique<TContexteKit>();
    grilles.Base = Base;
    grilles.Preferences = &preferences;
    professeur = Ecole.Professeurs[0];
    cours = CreerCoursContenu(Ecole.Matieres[0], {professeur}, {}, 2);
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, cours, 2, 2, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 3)));
    grille.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>());
    grille->SetGenreJournees(1);
    grille->SetRessourceJournees(professeur);
    grille->SetQuinzaineJournees(2);
    grille->SetSemainesAffichees(TypeDomaineHebdomadaire::AnneeEntiere());
    grille->resize(700, 520);
    grille->ActualiserJournees();
  }
  void TearDown() override {
    grille.reset();
    Kit.reset();
    LibererMoteurBase(Contexte, 0);
    test::BaseContenuEssai::TearDown();
  }
  // The floating card holds the course at that place, length and half.
  void Carte(std::uint32_t c, std::uint32_t place, std::uint32_t duree, std::uint8_t quinzaine = 2) {
    TBloc* b = grille->BlocFlottant();
    ASSERT_NE(b, nullptr);
    while (b->NombreCours() > 0) b->RetirerCours(b->CoursA(1));
    b->AjouterCours(c);
    b->SetPlace(place);
    b->SetDuree(duree);
    b->SetQuinzaine(quinzaine);
  }
  TypeCours Article(std::uint32_t c) {
    TypeCours a;
    EXPECT_TRUE(TCours::Lire(Base, c, a));
    return a;
  }
  static bool Contient(const TEnregistreurMessages& m, const char* cle) {
    for (const TMessageEnregistre& e : m.Messages)
      if (e.Texte.find(cle) != std::string::npos || e.Titre.find(cle) != std::string::npos) return true;
    return false;
  }
  static bool MemesOctets(const TypeCours& a, const TypeCours& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

  std::unique_ptr<TContexteKit> Kit;
  TContexteGrilles grilles;
  TPreferencesDepotEssai preferences;
  std::unique_ptr<TGrilleZoom> grille;
  std::uint32_t professeur = 0, cours = 0;
};

}  // namespace

TEST_F(DepotCoursTest, SurSaPlaceEtSaQuinzaineRienNeSeFait) {
  const TypeCours avant = Article(cours);
  TEnregistreurMessages messages;
  Carte(cours, 2, 2);
  grille->DeposerCours();
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_TRUE(MemesOctets(Article(cours), avant));
}

TEST_F(DepotCoursTest, UnDeplacementConfirmeVaParLaFacadeEtVerrouilleSelonLesPreferences) {
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  Carte(cours, 6, 2);
  grille->DeposerCours();
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_NE(messages.Messages[0].Texte.find("WinGrillConfirmezPlacement"), std::string::npos);
  EXPECT_EQ(Article(cours).Place, 6u);
  EXPECT_EQ(Article(cours).Etat, 3);  // EtatCoursPosesALaMain 3: neither lock
  // Refused: nothing changes.
  TEnregistreurMessages non;
  non.Reponses = {mrNo};
  Carte(cours, 8, 2);
  grille->DeposerCours();
  EXPECT_EQ(Article(cours).Place, 6u);
}

TEST_F(DepotCoursTest, UnCoursVerrouilleNeSeDeplacePasQuandLesPreferencesLeRefusent) {
  ASSERT_EQ(VerrouillerUnCours(*Edt, cours, 1), 0u);
  preferences.Deplacement = false;
  const TypeCours avant = Article(cours);
  TEnregistreurMessages messages;
  Carte(cours, 6, 2);
  grille->DeposerCours();
  EXPECT_TRUE(Contient(messages, "WinGrillDeplacementCoursVerrouillesInterdit"));
  EXPECT_TRUE(MemesOctets(Article(cours), avant));
}

TEST_F(DepotCoursTest, SansConfirmationsUnDeplacementSimpleNeDemandeRienMaisCeluiQuiDepositionneDemande) {
  preferences.Confirmations = false;
  {
    TEnregistreurMessages messages;
    Carte(cours, 6, 2);
    grille->DeposerCours();
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(Article(cours).Place, 6u);
  }
  const std::uint32_t autre = CreerCoursContenu(Ecole.Matieres[1], {professeur}, {}, 2);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, autre, 12, 2, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 3)));
  grille->ActualiserJournees();
  TEnregistreurMessages messages;
  messages.Reponses = {mrNo};
  Carte(cours, 12, 2);
  grille->DeposerCours();
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_NE(messages.Messages[0].Texte.find("WinGrillCoursAutresCoursVontEtredepositionnes"), std::string::npos);
  EXPECT_EQ(Article(cours).Place, 6u);
  EXPECT_EQ(Article(autre).Place, 12u);
}

// The facade's refusal is told with its code, and the week choice written before the
// placement is rolled back with it: the course keeps its record.
TEST_F(DepotCoursTest, UnRefusDeLaFacadeEstMontreEtToutEstAnnule) {
  const TypeCours avant = Article(cours);
  const std::uint32_t pas = grille->PasParJour();
  ASSERT_GT(pas, 2u);
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  Carte(cours, pas - 1, 2, 0);  // runs past the day, on the first fortnight
  grille->DeposerCours();
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[1].Genre, 5);
  EXPECT_NE(messages.Messages[1].Texte.find("WinGrillModificationImpossible"), std::string::npos);
  EXPECT_TRUE(MemesOctets(Article(cours), avant));
}

// On a base opened read-only the guard refuses the orders' writes: the grid tells it and
// nothing changes.
TEST_F(DepotCoursTest, SurUneBaseEnLectureSeuleLeDepotEstRefuse) {
  const TypeCours avant = Article(cours);
  Base->DefinirModeOuverture(GOF_LectureSeule);
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  Carte(cours, 6, 2, 0);
  grille->DeposerCours();
  Base->DefinirModeOuverture(0);
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[1].Genre, 5);
  EXPECT_TRUE(MemesOctets(Article(cours), avant));
}

// The drag's trial: inside it the course has the tentative place, length and half; after it,
// also when the evaluation raises, the record is byte-identical and the base not modified.
TEST_F(DepotCoursTest, LEssaiDUnCoursTemporaireEstToujoursAnnule) {
  const TypeCours avant = Article(cours);
  const bool modifiee = Base->GetModifiee();
  TypeCours pendant;
  EXPECT_TRUE(EssayerCoursTemporaire(Base, cours, 7, 3, 1, [&] { pendant = Article(cours); }));
  EXPECT_EQ(pendant.Place, 7u);
  EXPECT_EQ(pendant.Duree, 3u);
  EXPECT_EQ(pendant.Periode, 1);
  EXPECT_TRUE(MemesOctets(Article(cours), avant));
  EXPECT_THROW(EssayerCoursTemporaire(Base, cours, 9, 1, 0, [] { throw std::runtime_error("essai"); }),
               std::runtime_error);
  EXPECT_TRUE(MemesOctets(Article(cours), avant));
  EXPECT_EQ(Base->GetModifiee(), modifiee);
  EXPECT_EQ(static_cast<TNetBaseZoK*>(Base)->GetTransactionCourante(), nullptr);
  EXPECT_FALSE(EssayerCoursTemporaire(Base, 0, 7, 3, 1, [] { FAIL(); }));
}

TEST_F(DepotCoursTest, LesQuestionsDeLaPoseParSemaine) {
  struct {
    std::uint32_t Drapeaux;
    const char* Cle;
    int Reponse, Attendu;
  } cas[] = {
      {GS_JourFerie | GS_Collision, "WinGrillPlacementImpossibleSurJourFerie", mrYes, 0},
      {GS_Calendrier, "WinGrillPresenceCoursClotures", mrYes, 0},
      {GS_Absence, "WinGrillPlacementImpossibleRessourceAbsente", mrYes, 0},
      {GS_Collision | GS_PlaceNormalement, "WinGrillCoursNormauxSerontAnnules", mrYes, 1},
      {GS_Collision | GS_Substitut, "WinGrillSubstitutsSerontSupprimes", mrNo, 0},
  };
  for (const auto& c : cas) {
    TEnregistreurMessages messages;
    messages.Reponses = {c.Reponse};
    EXPECT_EQ(TGrilleZoom::ConfirmerPoseSubstitut(c.Drapeaux, false, "titre"), c.Attendu) << c.Cle;
    ASSERT_EQ(messages.Messages.size(), 1u) << c.Cle;
    EXPECT_NE(messages.Messages[0].Texte.find(c.Cle), std::string::npos) << c.Cle;
  }
}
