// The drop of the picked course on a teacher's grid of a school built through the orders: the
// checks and questions, the move through the facade in one transaction, the refusals told,
// the rolled-back trial of the drag, and the week-by-week questions.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <stdexcept>

#include "engine/constraints/MoteurBase.h"
#include "kernel/Traduire.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsParSemaine.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesParSemaine.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/DepotCours.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/grid/models/VerificationsDepot.h"
#include "ui/kit/Commun.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/kit/Kit.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/kit/windows/Patience.h"

using namespace brevanor;

namespace {

bool depotPlaceEssai(std::uint8_t etat) { return etat >= 1 && etat <= 3; }

struct TPreferencesDepotEssai : IPreferencesGrilles {
  bool Deplacement = true, Confirmations = true, GarderVerrouilles = false;
  bool DeplacementCoursVerrouilles() override { return Deplacement; }
  bool AfficherConfirmations() override { return Confirmations; }
  bool NePasDepositionnerCoursVerrouilles() override { return GarderVerrouilles; }
};

// The neighbours told after a move: the absences brought up to date, the course list sorted
// on a place column, the courses-not-placed window and the course display's list refreshed,
// the zoomed grid window's treatment run.
struct TAbsencesDepotEssai : IAbsencesGrilles {
  std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> MisesAJour;
  void MettreAJourAbsencesCours(std::uint32_t cours, const std::vector<std::uint32_t>& professeurs) override {
    MisesAJour.emplace_back(cours, professeurs);
  }
};
struct TAffichagesDepotEssai : IAffichagesGrilles {
  std::uint8_t Cle = 0;
  std::vector<std::pair<std::uint8_t, std::uint8_t>> Tris;
  std::vector<std::string> Traitements;
  int NonPlaces = 0, ListesAffichage = 0;
  bool GrilleZoomOuverte() override { return true; }
  std::uint8_t CleTriListeCours() override { return Cle; }
  void TrierListeCours(std::uint8_t cle, std::uint8_t secondaire) override { Tris.emplace_back(cle, secondaire); }
  void ActualiserTraitementGrilleZoom(const std::string& traitement) override { Traitements.push_back(traitement); }
  void ActualiserCoursNonPlaces() override { ++NonPlaces; }
  void ActualiserListeAffichageCours() override { ++ListesAffichage; }
};
// The course sheet record: the courses put in it, each with its weeks, after it was emptied.
struct TFicheDepotEssai : IServicesFicheCours {
  std::vector<std::string> Appels;
  void InitialiserFicheCours() override { Appels.push_back("vider"); }
  void AjouterCoursFicheCours(std::uint32_t cours) override { Appels.push_back("cours " + std::to_string(cours)); }
  void AjouterCoursFicheCoursSurSemaines(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override {
    Appels.push_back("cours " + std::to_string(cours) + " sur " +
                     std::to_string(semaines == TypeDomaineHebdomadaire::AnneeEntiere() ? 52 : 0));
  }
  void ActualiserSyntheseFicheCours() override { Appels.push_back("synthese"); }
  void SupprimerLignesEnDouble() override {}
  void RegrouperLignesRessources(std::uint8_t) override {}
};

// The resources to refresh noted outside any transaction of the base (the course table's own
// notes are made inside the orders' transactions).
struct TRafraichirDepotEssai : IRessourcesARafraichir {
  TNetBaseZoK* Base = nullptr;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Hors;
  void AjouterRessource(std::uint8_t genre, std::uint32_t ressource) override {
    if (Base->GetTransactionCourante() == nullptr) Hors.emplace_back(genre, ressource);
  }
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
    fiches = std::make_unique<TContexteFichesCours>();
    fiches->Base = Base;
    fiches->Facade = Edt;
  }
  void TearDown() override {
    fiches.reset();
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
  // A calendar "Semestres" with its period "S1" on weeks 1 to 26.
  void PremierSemestre(std::uint32_t& calendrier, std::uint32_t& periode) {
    calendrier = test::CalendrierEssai(Base, 1, "Semestres");
    ASSERT_NE(calendrier, 0u);
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerPeriode(Base, "S1", TypeDomaineHebdomadaire::Intervalle(1, 26), &r, 0, &periode, calendrier));
    Liberer(r);
  }
  static bool Contient(const TEnregistreurMessages& m, const char* cle) {
    for (const TMessageEnregistre& e : m.Messages)
      if (e.Texte.find(TraduireOuCle(cle)) != std::string::npos || e.Titre.find(TraduireOuCle(cle)) != std::string::npos)
        return true;
    return false;
  }
  static bool MemesOctets(const TypeCours& a, const TypeCours& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
  // Another course of the teacher, placed every week at the place.
  std::uint32_t AutreCours(std::uint32_t place, std::uint32_t duree = 2) {
    const std::uint32_t autre = CreerCoursContenu(Ecole.Matieres[1], {professeur}, {}, duree);
    EXPECT_FALSE(
        TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, autre, place, 2, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 3)));
    grille->ActualiserJournees();
    return autre;
  }
  // A father of the teacher of two steps, placed every week at the place, with a week-A and a
  // week-B child over its length.
  std::uint32_t Pere(std::uint32_t place, std::uint32_t& filsA, std::uint32_t& filsB) {
    const std::uint32_t pere = CreerCoursContenu(Ecole.Matieres[1], {professeur}, {}, 2);
    filsA = CreerCoursFils(*Edt, pere, PS_SemaineA, 0, 0);
    filsB = CreerCoursFils(*Edt, pere, PS_SemaineB, 0, 0);
    EXPECT_NE(filsA, 0u);
    EXPECT_NE(filsB, 0u);
    EXPECT_FALSE(
        TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, pere, place, 2, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 3)));
    grille->ActualiserJournees();
    return pere;
  }

  std::unique_ptr<TContexteKit> Kit;
  std::unique_ptr<TContexteFichesCours> fiches;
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
  EXPECT_NE(messages.Messages[0].Texte.find(TraduireOuCle("WinGrillConfirmezPlacement")), std::string::npos);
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
  EXPECT_NE(messages.Messages[0].Texte.find(TraduireOuCle("WinGrillCoursAutresCoursVontEtredepositionnes")), std::string::npos);
  EXPECT_EQ(Article(cours).Place, 6u);
  EXPECT_EQ(Article(autre).Place, 12u);
}

// A period of the course's calendar shown: the course, possible on the whole year, is placed
// only on that period, and the question says so.
TEST_F(DepotCoursTest, AvecUnePeriodeActiveLeCoursHorsDeLaPeriodeEstDemande) {
  const TypeDomaineHebdomadaire semestre = TypeDomaineHebdomadaire::Intervalle(1, 26);
  std::uint32_t calendrier = 0, periode = 0;
  ASSERT_NO_FATAL_FAILURE(PremierSemestre(calendrier, periode));
  const std::uint32_t cible[] = {cours};
  (void)Edt->CalendrierCours(cible, calendrier);
  ASSERT_EQ(Article(cours).Calendrier, calendrier);
  grille->SetCalendrier(calendrier);
  grille->SetSemainesAffichees(semestre);
  TEnregistreurMessages messages;
  messages.Reponses = {mrNo};
  Carte(cours, 6, 2);
  grille->DeposerCours();
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_NE(messages.Messages[0].Texte.find(TraduireOuCle("WinGrillCoursPlaceUniquementSurPeriodeActive")), std::string::npos)
      << messages.Messages[0].Texte;
  EXPECT_NE(messages.Messages[0].Titre.find("S1"), std::string::npos) << messages.Messages[0].Titre;
}

// The facade's refusal is told with its code, and the week choice written before the
// placement is rolled back with it: the course keeps its record.
TEST_F(DepotCoursTest, UnRefusDeLaFacadeEstMontreEtToutEstAnnule) {
  // A first-fortnight week choice: the drop on the second fortnight writes the choice first.
  ASSERT_EQ(ModifierEnumUnCours4(*Edt, cours, 1), 0u);
  const TypeCours avant = Article(cours);
  ASSERT_EQ(avant.ChoixSemaine, 1);
  const std::uint32_t pas = grille->PasParJour();
  ASSERT_GT(pas, 2u);
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  Carte(cours, pas - 1, 2, 1);  // runs past the day, on the second fortnight
  grille->DeposerCours();
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[1].Genre, 5);
  EXPECT_NE(messages.Messages[1].Texte.find(TraduireOuCle("WinGrillModificationImpossible")), std::string::npos);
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

// With the whole year shown and no closed week, the changes of half and of length apply at
// once, keeping the course's lock.
TEST_F(DepotCoursTest, LesChangementsDeQuinzaineEtDeDureeSAppliquentSansQuestion) {
  ASSERT_EQ(VerrouillerUnCours(*Edt, cours, 1), 0u);
  TEnregistreurMessages messages;
  Carte(cours, 2, 2, 0);
  grille->ChangerFrequenceCours();
  EXPECT_EQ(Article(cours).Periode, 0);
  EXPECT_EQ(Article(cours).ChoixSemaine, 3);
  Carte(cours, 2, 3, 0);
  grille->ChangerDureeCours();
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_EQ(Article(cours).Duree, 3u);
  EXPECT_EQ(Article(cours).Place, 2u);
  EXPECT_EQ(Article(cours).Etat, 1);
}

// A course on the second fortnight whose week choice is the first: moved to the first
// fortnight it keeps that choice (taking it off the second half does not add that half).
TEST_F(DepotCoursTest, UnCoursPasseSurLaPremiereQuinzaineGardeSonChoixDeSemaine) {
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, cours, 2, 1, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 3)));
  ASSERT_EQ(ModifierEnumUnCours4(*Edt, cours, 1), 0u);
  ASSERT_EQ(Article(cours).Periode, 1);
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes, mrYes};
  Carte(cours, 6, 2, 0);
  grille->DeposerCours();
  EXPECT_EQ(Article(cours).Place, 6u);
  EXPECT_EQ(Article(cours).Periode, 0);
  EXPECT_EQ(Article(cours).ChoixSemaine, 1);
  // Back on the second fortnight: the choice of the first alone becomes both halves.
  Carte(cours, 2, 2, 1);
  grille->DeposerCours();
  EXPECT_EQ(Article(cours).Place, 2u);
  EXPECT_EQ(Article(cours).Periode, 1);
  EXPECT_EQ(Article(cours).ChoixSemaine, 3);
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
      {GS_Collision, "WinGrillCoursNormauxSerontAnnules", mrYes, 1},
      {GS_Collision | GS_Substitut, "WinGrillSubstitutsSerontSupprimes", mrNo, 0},
  };
  for (const auto& c : cas) {
    TEnregistreurMessages messages;
    messages.Reponses = {c.Reponse};
    EXPECT_EQ(TGrilleZoom::ConfirmerPoseSubstitut(c.Drapeaux, false, "titre"), c.Attendu) << c.Cle;
    ASSERT_EQ(messages.Messages.size(), 1u) << c.Cle;
    EXPECT_NE(messages.Messages[0].Texte.find(TraduireOuCle(c.Cle)), std::string::npos) << c.Cle;
  }
}

// Normal courses to cancel: the question names the date of the wanted place in the first
// wanted week; with a choice, the confirmation window offers "supprimer" (ticked) and
// "ajouter" (not ticked) under its message, and answers 2 when "ajouter" is ticked.
TEST_F(DepotCoursTest, LaPoseParSemaineNommeLaDateEtOffreSesDeuxCases) {
  const std::string date = TexteDatePlace(Base, 0, 2);
  ASSERT_FALSE(date.empty());
  EXPECT_NE(date, TexteDatePlace(Base, 0, 3));
  {
    TEnregistreurMessages messages;
    messages.Reponses = {mrYes};
    EXPECT_EQ(TGrilleZoom::ConfirmerPoseSubstitut(GS_Collision | GS_PlaceNormalement, false, "titre", Base, 0, 2), 1);
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_NE(messages.Messages[0].Texte.find(date), std::string::npos) << messages.Messages[0].Texte;
    EXPECT_EQ(messages.Messages[0].Texte.find("%s"), std::string::npos);
  }
  for (const bool ajouter : {false, true}) {
    bool vu = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
      ASSERT_NE(d, nullptr);
      vu = true;
      INCheckBox& n = CommeNCheckBox(d);
      EXPECT_EQ(d->Caption().toStdString(), TraduireOuCle("WinGrillConfirmationPlacementSubstitutAvecChoix"));
      EXPECT_EQ(n.GetMessage().toStdString(), TraduireOuCle("WinGrillRemplacantDejaCours"));
      ASSERT_EQ(n.NombreVisibles(), 2);
      EXPECT_TRUE(n.EstCoche("supprimer"));
      EXPECT_FALSE(n.EstCoche("ajouter"));
      const auto* supprimer = dynamic_cast<TBVCustomCBRB*>(dynamic_cast<TFrameNCheckBox*>(d->Cadre())->Controle("supprimer"));
      ASSERT_NE(supprimer, nullptr);
      EXPECT_EQ(supprimer->Caption().toStdString(), TraduireOuCle("WinGrillEnAnnulantCours"));
      if (!ajouter) (void)KitTest::Rendu(*d, "PoseParSemaineAvecChoix");
      n.SetCoche("ajouter", ajouter);
      d->Bouton(BVBYes)->Cliquer();
    });
    EXPECT_EQ(TGrilleZoom::ConfirmerPoseSubstitut(GS_Collision | GS_PlaceNormalement, true, "titre", Base, 0, 2),
              ajouter ? 2 : 1);
    EXPECT_TRUE(vu);
  }
}

// The week-by-week timetable window: a drop on a public holiday is refused with its message
// and the course stays where it was.
TEST_F(DepotCoursTest, DansLaGrilleParSemaineUnJourFerieRefuseLaPose) {
  struct TShellSemaine : IShellGrilles {
    TFenetreAffichage FenetreAffichageCourante() override { return TFenetreAffichage::GrilleSemaine; }
  } shell;
  grilles.Shell = &shell;
  test::TFaussesAbsencesParSemaine absences;
  std::vector<std::uint32_t> tous{cours};
  absences.Base = static_cast<TNetBaseZoK*>(Base);
  absences.TousLesCours = &tous;
  absences.Ferie = true;
  TServicesParSemaine& services = TEmploiDuTempsParSemaine::Instance(Contexte, 0).Services();
  services.Absences = &absences;
  ASSERT_EQ(grille->GenreContexte(), ContexteGrilleSemaine);
  const TypeCours avant = Article(cours);
  TEnregistreurMessages messages;
  Carte(cours, 6, 2);
  grille->DeposerCours();
  services.Absences = nullptr;
  grilles.Shell = nullptr;
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_NE(messages.Messages[0].Texte.find(TraduireOuCle("WinGrillPlacementImpossibleSurJourFerie")), std::string::npos)
      << messages.Messages[0].Texte;
  EXPECT_EQ(messages.Messages[0].Titre, TraduireOuCle("WinGrillAmenagementZOZImpossible"));
  EXPECT_TRUE(MemesOctets(Article(cours), avant));
}


// A locked course on the target: refused when locked courses are not to be unplaced, else
// counted among the courses the question says will be unplaced.
TEST_F(DepotCoursTest, UnCoursVerrouilleALaCibleRefuseLeDepotQuandIlsNeSontPasDepositionnes) {
  const std::uint32_t autre = AutreCours(12);
  ASSERT_EQ(VerrouillerUnCours(*Edt, autre, 1), 0u);
  preferences.GarderVerrouilles = true;
  const TypeCours avant = Article(cours), autreAvant = Article(autre);
  {
    TEnregistreurMessages messages;
    Carte(cours, 12, 2);
    grille->DeposerCours();
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Genre, 5);
    EXPECT_NE(messages.Messages[0].Texte.find(TraduireOuCle("WinGrillPresenceCoursVerrouilles")), std::string::npos)
        << messages.Messages[0].Texte;
    EXPECT_TRUE(MemesOctets(Article(cours), avant));
    EXPECT_TRUE(MemesOctets(Article(autre), autreAvant));
  }
  // Half over it: still on the target.
  preferences.GarderVerrouilles = false;
  TEnregistreurMessages messages;
  messages.Reponses = {mrNo};
  Carte(cours, 11, 2);
  grille->DeposerCours();
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_NE(messages.Messages[0].Texte.find(TraduireOuCle("WinGrillCoursAutresCoursDontVerrouillesVontEtredepositionnes")),
            std::string::npos)
      << messages.Messages[0].Texte;
  EXPECT_TRUE(MemesOctets(Article(autre), autreAvant));
}

// A father of every week shown on the week-B weeks only: its week-A child keeps no week there.
TEST_F(DepotCoursTest, UnPereDeChaqueSemaineDontUnFilsNAPlusDeSemaineEstRefuse) {
  std::uint32_t filsA = 0, filsB = 0;
  const std::uint32_t pere = Pere(6, filsA, filsB);
  ASSERT_EQ(Article(pere).Periode, PS_SemaineAB);
  TypeDomaineHebdomadaire paires;
  for (std::int32_t s = 2; s <= 52; s += 2) paires.Inclure(s);
  grille->SetSemainesAffichees(paires);
  const TypeCours avant = Article(pere);
  TEnregistreurMessages messages;
  Carte(pere, 14, 2);
  grille->DeposerCours();
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Genre, 5);
  EXPECT_NE(messages.Messages[0].Texte.find(TraduireOuCle("WinGrillSemaineIncompatibleFils")), std::string::npos)
      << messages.Messages[0].Texte;
  EXPECT_TRUE(MemesOctets(Article(pere), avant));
  // On the whole year both children keep their weeks: the move is asked.
  grille->SetSemainesAffichees(TypeDomaineHebdomadaire::AnneeEntiere());
  TEnregistreurMessages oui;
  oui.Reponses = {mrYes};
  Carte(pere, 14, 2);
  grille->DeposerCours();
  ASSERT_EQ(oui.Messages.size(), 1u);
  EXPECT_EQ(oui.Messages[0].Texte.find(TraduireOuCle("WinGrillSemaineIncompatibleFils")), std::string::npos);
  EXPECT_EQ(Article(pere).Place, 14u);
}

// A father whose teacher takes part in none of its children: the warning, then the move.
TEST_F(DepotCoursTest, UnPereMalUtiliseEstSignalePuisDeplace) {
  std::uint32_t filsA = 0, filsB = 0;
  const std::uint32_t pere = Pere(6, filsA, filsB);
  // A change of a child's resources brings the father's flag up to date.
  const std::uint32_t enfant[] = {filsB};
  ASSERT_FALSE(essai::detail::ecoleOrdresRefus(ModifierRessourcesCours(
      *Edt, enfant, GenreSalle, {}, {Ecole.Salles[0]}, TypeDomaineHebdomadaire::AnneeEntiere())));
  ASSERT_NE(Article(pere).InfosCours & C_BitRessourceInutilisee, 0);
  TEnregistreurMessages messages;
  messages.Reponses = {mrOk, mrYes};
  Carte(pere, 14, 2);
  grille->DeposerCours();
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_NE(messages.Messages[0].Texte.find(TraduireOuCle("WinGrillCoursPereMalUtilise")), std::string::npos);
  EXPECT_NE(messages.Messages[1].Texte.find(TraduireOuCle("WinGrillConfirmezPlacement")), std::string::npos);
  EXPECT_EQ(Article(pere).Place, 14u);
}

// A period of the calendar shown: a course of the whole year met at the target would be
// unplaced on the period only, so the question asks it with the key of the table.
TEST_F(DepotCoursTest, UnDepotQuiCoupeUnCoursSurLaPeriodeActiveLeDemande) {
  const TypeDomaineHebdomadaire semestre = TypeDomaineHebdomadaire::Intervalle(1, 26);
  std::uint32_t calendrier = 0, periode = 0;
  ASSERT_NO_FATAL_FAILURE(PremierSemestre(calendrier, periode));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(
      CreerPeriode(Base, "S2", TypeDomaineHebdomadaire::AnneeEntiere() - semestre, &r, 0, &periode, calendrier));
  Liberer(r);
  const std::uint32_t autre = AutreCours(12);
  const std::uint32_t cibles[] = {cours, autre};
  (void)Edt->CalendrierCours(cibles, calendrier);
  ASSERT_EQ(Article(autre).Calendrier, calendrier);
  grille->SetCalendrier(calendrier);
  grille->SetSemainesAffichees(semestre);
  grille->ActualiserJournees();
  const TypeCours autreAvant = Article(autre);
  TEnregistreurMessages messages;
  messages.Reponses = {mrNo};
  Carte(cours, 12, 2);
  grille->DeposerCours();
  ASSERT_EQ(messages.Messages.size(), 1u);
  const std::string& texte = messages.Messages[0].Texte;
  EXPECT_NE(texte.find(TraduireOuCle("WinGrillConfirmezPlacementEnDepositionnantSurPeriodeActive")), std::string::npos) << texte;
  // The course met is not splittable: a fixed course cut.
  ASSERT_EQ(autreAvant.Fractionnable, 0);
  EXPECT_NE(texte.find(TraduireOuCle("WinGrillCoursAutresCoursDontFixesVontEtredepositionnes")), std::string::npos) << texte;
  EXPECT_NE(messages.Messages[0].Titre.find("S1"), std::string::npos) << messages.Messages[0].Titre;
  EXPECT_TRUE(MemesOctets(Article(autre), autreAvant));
}

// After a move the neighbours are told; after a refused question none of the changes' news is.
TEST_F(DepotCoursTest, ApresUnDeplacementLesVoisinsSontPrevenus) {
  TAbsencesDepotEssai absences;
  TAffichagesDepotEssai affichages;
  TRafraichirDepotEssai rafraichir;
  rafraichir.Base = static_cast<TNetBaseZoK*>(Base);
  affichages.Cle = IAffichagesGrilles::CleTriPlaceDebut;
  grille->FicheCours = &grilles.FicheCours;
  grilles.Absences = &absences;
  grilles.Affichages = &affichages;
  TServicesRelations& relations = ServicesRelations(Contexte, 0);
  relations.RessourcesARafraichir = &rafraichir;
  TFicheDepotEssai fiche;
  InstallerServicesFicheCours(Contexte, 0, &fiche);
  const std::uint32_t cible[] = {cours};
  ASSERT_FALSE(essai::detail::ecoleOrdresRefus(ModifierRessourcesCours(
      *Edt, cible, GenreSalle, {}, {Ecole.Salles[0]}, TypeDomaineHebdomadaire::AnneeEntiere())));
  {
    TEnregistreurMessages non;
    non.Reponses = {mrNo};
    Carte(cours, 6, 2);
    grille->DeposerCours();
  }
  EXPECT_TRUE(absences.MisesAJour.empty());
  EXPECT_TRUE(fiche.Appels.empty());
  EXPECT_EQ(affichages.NonPlaces, 0);
  EXPECT_EQ(affichages.Traitements, std::vector<std::string>{"TtActualiserBoutonOptimiser"});
  std::vector<std::string> attentes;
  const TCrochetExecuterAvecPatience crochet = CrochetExecuterAvecPatience;
  CrochetExecuterAvecPatience = [&](const QString& texte, const TTravail& travail) {
    attentes.push_back(texte.toStdString());
    travail();
  };
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  Carte(cours, 6, 2);
  grille->DeposerCours();
  CrochetExecuterAvecPatience = crochet;
  EXPECT_EQ(attentes, std::vector<std::string>{TraduireOuCle("WinGrillTraitementEnCours")});
  relations.RessourcesARafraichir = nullptr;
  InstallerServicesFicheCours(Contexte, 0, nullptr);
  grilles.Absences = nullptr;
  grilles.Affichages = nullptr;
  ASSERT_EQ(Article(cours).Place, 6u);
  ASSERT_EQ(absences.MisesAJour.size(), 1u);
  EXPECT_EQ(absences.MisesAJour[0].first, cours);
  EXPECT_EQ(absences.MisesAJour[0].second, std::vector<std::uint32_t>{professeur});
  const std::pair<std::uint8_t, std::uint8_t> tri{IAffichagesGrilles::CleTriPlaceDebut,
                                                 IAffichagesGrilles::CleTriSecondairePlaceDebut};
  EXPECT_EQ(affichages.Tris, (std::vector<std::pair<std::uint8_t, std::uint8_t>>{tri}));
  EXPECT_EQ(affichages.NonPlaces, 1);
  EXPECT_EQ(affichages.ListesAffichage, 1);
  EXPECT_EQ(affichages.Traitements.back(), "TtActualiserBoutonOptimiser");
  EXPECT_EQ(rafraichir.Hors, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{{GenreProfesseur, professeur},
                                                                                    {GenreSalle, Ecole.Salles[0]}}));
  const std::vector<std::string> appels{"vider", "cours " + std::to_string(cours) + " sur 52", "synthese"};
  EXPECT_EQ(fiche.Appels, appels);
  EXPECT_TRUE(grilles.FicheCours.Cours.Contient(cours));
  EXPECT_EQ(grilles.FicheCours.Cours.GetNombreElements(), 1);
  grille->FicheCours = nullptr;
  // The list sorted on the other place column is sorted again with its own secondary key; on
  // any other column it is left as it is.
  grilles.Affichages = &affichages;
  for (const auto& [cle, place] : {std::pair<std::uint8_t, std::uint32_t>{IAffichagesGrilles::CleTriPlaceFin, 8},
                                   std::pair<std::uint8_t, std::uint32_t>{3, 10}}) {
    affichages.Cle = cle;
    TEnregistreurMessages oui;
    oui.Reponses = {mrYes};
    Carte(cours, place, 2);
    grille->DeposerCours();
    ASSERT_EQ(Article(cours).Place, place);
  }
  grilles.Affichages = nullptr;
  ASSERT_EQ(affichages.Tris.size(), 2u);
  EXPECT_EQ(affichages.Tris[1], (std::pair<std::uint8_t, std::uint8_t>{IAffichagesGrilles::CleTriPlaceFin,
                                                                       IAffichagesGrilles::CleTriSecondairePlaceFin}));
}

// The collision analyser's refusals: a course met that is closed on the weeks concerned.
TEST_F(DepotCoursTest, LAnalyseurRefuseUnCoursClotureRencontre) {
  const std::uint32_t calendrier = test::CalendrierEssai(Base, 1, "Semestres");
  ASSERT_NE(calendrier, 0u);
  TResultatParCode* r = nullptr;
  std::uint32_t s1 = 0, s2 = 0;
  ASSERT_TRUE(CreerPeriode(Base, "S1", TypeDomaineHebdomadaire::Intervalle(1, 26), &r, 0, &s1, calendrier));
  Liberer(r);
  r = nullptr;
  ASSERT_TRUE(CreerPeriode(Base, "S2", TypeDomaineHebdomadaire::Intervalle(27, 52), &r, 0, &s2, calendrier));
  Liberer(r);
  const std::uint32_t autre = AutreCours(12);
  const std::uint32_t cible[] = {autre};
  (void)Edt->CalendrierCours(cible, calendrier);
  ASSERT_FALSE(
      TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, autre, 12, 2, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 3)));
  TypePeriode p;
  ASSERT_TRUE(TPeriode::LireArticle(Base, s1, p));
  p.EstCloturee = 1;
  ASSERT_TRUE(TypeQo::Modifier(TablePeriodes(Base)->Curseur(), s1, &p));
  CalculerSemainesClotureesDesCalendriers(Base, {calendrier});
  ASSERT_FALSE(TCours::SemainesCloturees(Base, Article(autre)).EstVide());
  grille->ActualiserJournees();
  const TypeCours avant = Article(cours), autreAvant = Article(autre);
  {
    TEnregistreurMessages messages;
    Carte(cours, 12, 2);
    grille->DeposerCours();
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Genre, 5);
    EXPECT_NE(messages.Messages[0].Texte.find(TraduireOuCle("WinGrillPresenceCoursClotures")), std::string::npos)
        << messages.Messages[0].Texte;
    EXPECT_EQ(messages.Messages[0].Titre, TraduireOuCle("WinGrillModificationImpossible"));
    EXPECT_TRUE(MemesOctets(Article(cours), avant));
    EXPECT_TRUE(MemesOctets(Article(autre), autreAvant));
  }
}

// A child met whose every-week father would keep weeks of the other fortnight only.
TEST_F(DepotCoursTest, LAnalyseurRefuseUnResiduIllicite) {
  const TypeCours avant = Article(cours);
  // The week-A child of an every-week father holds the teacher; the odd weeks shown: taking
  // them from the child leaves the father only even weeks, none of the child's fortnight.
  std::uint32_t filsA = 0, filsB = 0;
  const std::uint32_t pere = Pere(12, filsA, filsB);
  const std::uint32_t enfant[] = {filsA};
  ASSERT_FALSE(essai::detail::ecoleOrdresRefus(ModifierRessourcesCours(
      *Edt, enfant, GenreProfesseur, {}, {professeur}, TypeDomaineHebdomadaire::AnneeEntiere())));
  TypeDomaineHebdomadaire impaires;
  for (std::int32_t s = 1; s <= 52; s += 2) impaires.Inclure(s);
  grille->SetSemainesAffichees(impaires);
  grille->ActualiserJournees();
  const TypeCours pereAvant = Article(pere);
  TEnregistreurMessages messages;
  Carte(cours, 12, 2);
  grille->DeposerCours();
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_NE(messages.Messages[0].Texte.find(TraduireOuCle("WinGrillPresenceCoursAvecResiduIllicite")), std::string::npos)
      << messages.Messages[0].Texte;
  EXPECT_TRUE(MemesOctets(Article(pere), pereAvant));
  EXPECT_TRUE(MemesOctets(Article(cours), avant));
}

// A drop that unplaces a course is confirmed in the program's confirmation window; its ticked
// check box clears the moved-course flag of every course.
TEST_F(DepotCoursTest, LaFenetreDeConfirmationEffaceLesDrapeauxDeDeplacement) {
  struct TShellConfirmation : IShellGrilles {
    std::vector<std::string> Textes;
    int ConfirmerDepot(const std::string& complement, const std::string& message, const std::string& deplaces,
                       const std::string& confirmation, bool& reinitialiser) override {
      Textes = {complement, message, deplaces, confirmation};
      reinitialiser = true;
      return mrYes;
    }
  } shell;
  grilles.Shell = &shell;
  const std::uint32_t autre = AutreCours(12);
  const std::uint32_t ailleurs = AutreCours(30, 1);
  TypeCours marque = Article(ailleurs);
  marque.DrapeauxDeplacement = 0x80;
  ASSERT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), ailleurs, &marque));
  TEnregistreurMessages messages;
  Carte(cours, 12, 2);
  grille->DeposerCours();
  grilles.Shell = nullptr;
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_EQ(shell.Textes, (std::vector<std::string>{"", "", TraduireOuCle("WinGrillCoursAutresCoursVontEtredepositionnes"),
                                                    TraduireOuCle("WinGrillConfirmezPlacementEnDepositionnant")}));
  EXPECT_EQ(Article(cours).Place, 12u);
  EXPECT_FALSE(depotPlaceEssai(Article(autre).Etat));
  EXPECT_EQ(Article(ailleurs).DrapeauxDeplacement & 0x80, 0);
}

// The calendar of the grid is not the course's: neither change is made, and the error names
// both calendars.
TEST_F(DepotCoursTest, UnChangementSurLaGrilleDUnAutreCalendrierEstRefuse) {
  std::uint32_t calendrier = 0, periode = 0;
  ASSERT_NO_FATAL_FAILURE(PremierSemestre(calendrier, periode));
  grille->SetCalendrier(calendrier);
  const TypeCours avant = Article(cours);
  for (const bool frequence : {true, false}) {
    TEnregistreurMessages messages;
    Carte(cours, 2, frequence ? 2 : 3, frequence ? 0 : 2);
    frequence ? grille->ChangerFrequenceCours() : grille->ChangerDureeCours();
    ASSERT_EQ(messages.Messages.size(), 1u) << frequence;
    EXPECT_EQ(messages.Messages[0].Genre, 5);
    EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle("WinGrillModificationImpossible"));
    EXPECT_EQ(messages.Messages[0].Titre, TraduireOuCle("WinGrillCalendrierDuCours") + " : \r\n" +
                                              TraduireOuCle("WinGrillCalendrierPeriodeActive") + " : Semestres");
    EXPECT_TRUE(MemesOctets(Article(cours), avant));
  }
}

// A father whose children would leave its span loses them only when the user agrees: refused,
// nothing changes and the grid says no course was changed.
TEST_F(DepotCoursTest, RefuserLaDepersonnalisationLaisseLeCoursInchange) {
  std::uint32_t filsA = 0, filsB = 0;
  const std::uint32_t pere = Pere(12, filsA, filsB);
  ASSERT_EQ(Article(filsA).Duree, 2u);
  const TypeCours avant = Article(pere), avantA = Article(filsA);
  TEnregistreurMessages messages;
  messages.Reponses = {mrNo};
  Carte(pere, 12, 1);
  grille->ChangerDureeCours();
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle("WinAffCoursConfirmerDepersoSurModifDureeCours"));
  EXPECT_EQ(messages.Messages[1].Genre, 5);
  EXPECT_EQ(messages.Messages[1].Texte, TraduireOuCle("WinAffCoursAucunCoursModifie"));
  EXPECT_TRUE(MemesOctets(Article(pere), avant));
  EXPECT_TRUE(MemesOctets(Article(filsA), avantA));
  EXPECT_EQ(TCours::GetCoursFils(Base, pere), (std::vector<std::uint32_t>{filsA, filsB}));
}

// A child made shorter on the grid stays in its father, and the father is brought up to date
// from its children: a stale unused-resource mark is recomputed.
TEST_F(DepotCoursTest, LaDureeDUnFilsMetSonPereAJour) {
  std::uint32_t filsA = 0, filsB = 0;
  const std::uint32_t pere = Pere(12, filsA, filsB);
  TypeCours p = Article(pere);
  const bool attendu = TCours::RessourceInutilisee(Base, pere, false, true);
  p.InfosCours = static_cast<std::uint16_t>(attendu ? p.InfosCours & ~C_BitRessourceInutilisee
                                                    : p.InfosCours | C_BitRessourceInutilisee);
  ASSERT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), pere, &p));
  TEnregistreurMessages messages;
  Carte(filsA, 13, 1, 0);
  grille->ChangerDureeCours();
  EXPECT_TRUE(messages.Messages.empty()) << messages.Messages[0].Texte;
  EXPECT_EQ(Article(filsA).Duree, 1u);
  EXPECT_EQ(Article(filsA).Place, 1u);  // from its father's start
  EXPECT_EQ(Article(filsA).CoursPere, pere);
  EXPECT_EQ((Article(pere).InfosCours & C_BitRessourceInutilisee) != 0, attendu);
}

// In the week-by-week timetable window a resize is a week-by-week move: the substitute
// confirmations are those of a drop there (a public holiday refuses it), the course unchanged.
TEST_F(DepotCoursTest, DansLaGrilleParSemaineUnRedimensionnementEstUnePoseParSemaine) {
  struct TShellSemaine : IShellGrilles {
    TFenetreAffichage FenetreAffichageCourante() override { return TFenetreAffichage::GrilleSemaine; }
  } shell;
  grilles.Shell = &shell;
  test::TFaussesAbsencesParSemaine absences;
  std::vector<std::uint32_t> tous{cours};
  absences.Base = static_cast<TNetBaseZoK*>(Base);
  absences.TousLesCours = &tous;
  absences.Ferie = true;
  TServicesParSemaine& services = TEmploiDuTempsParSemaine::Instance(Contexte, 0).Services();
  services.Absences = &absences;
  ASSERT_EQ(grille->GenreContexte(), ContexteGrilleSemaine);
  const TypeCours avant = Article(cours);
  TEnregistreurMessages messages;
  Carte(cours, 2, 3);
  grille->ChangerDureeCours();
  services.Absences = nullptr;
  grilles.Shell = nullptr;
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_NE(messages.Messages[0].Texte.find(TraduireOuCle("WinGrillPlacementImpossibleSurJourFerie")), std::string::npos)
      << messages.Messages[0].Texte;
  EXPECT_EQ(messages.Messages[0].Titre, TraduireOuCle("WinGrillAmenagementZOZImpossible"));
  EXPECT_TRUE(MemesOctets(Article(cours), avant));
}

// "Placer et aménager": the zoomed grid window's selected grid gives the course and the place;
// a course whose every week is closed is refused, a course that may go opens the dialog on the
// card's place and half; without a grid nothing happens.
TEST_F(DepotCoursTest, PlacerEtAmenagerVerifieLeCoursPuisOuvreLeDialogue) {
  struct TAffichagesPlacer : IAffichagesGrilles {
    TCustomGrilleZoom* Grille = nullptr;
    std::vector<std::pair<std::uint32_t, std::uint8_t>> Ouvertures;
    TCustomGrilleZoom* GrilleZoomSelectionnee() override { return Grille; }
    void OuvrirPlacerEtAmenager(std::uint32_t place, std::uint8_t quinzaine) override {
      Ouvertures.emplace_back(place, quinzaine);
    }
  } affichages;
  struct TShellPlacer : IShellGrilles {
    int Masquages = 0;
    void MasquerFenetreSelection() override { ++Masquages; }
  } shell;
  grilles.Affichages = &affichages;
  grilles.Shell = &shell;
  Carte(cours, 9, 2, 1);
  {
    TEnregistreurMessages messages;
    TGrilleZoom::LancerPlacerEtAmenager();
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_TRUE(affichages.Ouvertures.empty());
  }
  affichages.Grille = grille.get();
  {
    TEnregistreurMessages messages;
    TGrilleZoom::LancerPlacerEtAmenager();
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(affichages.Ouvertures, (std::vector<std::pair<std::uint32_t, std::uint8_t>>{{9, 1}}));
    EXPECT_EQ(TCours::Courant(Base), cours);
  }
  // Every week of the course's calendar closed.
  const std::uint32_t calendrier = test::CalendrierEssai(Base, 1, "Annuel");
  ASSERT_NE(calendrier, 0u);
  TResultatParCode* r = nullptr;
  std::uint32_t annee = 0;
  ASSERT_TRUE(CreerPeriode(Base, "A", TypeDomaineHebdomadaire::AnneeEntiere(), &r, 0, &annee, calendrier));
  Liberer(r);
  const std::uint32_t cible[] = {cours};
  (void)Edt->CalendrierCours(cible, calendrier);
  TypePeriode p;
  ASSERT_TRUE(TPeriode::LireArticle(Base, annee, p));
  p.EstCloturee = 1;
  ASSERT_TRUE(TypeQo::Modifier(TablePeriodes(Base)->Curseur(), annee, &p));
  CalculerSemainesClotureesDesCalendriers(Base, {calendrier});
  ASSERT_FALSE(TCours::SemainesCloturees(Base, Article(cours)).EstVide());
  {
    TEnregistreurMessages messages;
    TGrilleZoom::LancerPlacerEtAmenager();
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Genre, 5);
    EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle("WinGrillModificationImpossible") + "\r\n" +
                                              TraduireOuCle("WinGrillLeCoursEstEntierementCloture"));
    EXPECT_EQ(affichages.Ouvertures.size(), 1u);
  }
  EXPECT_EQ(shell.Masquages, 3);
  grilles.Affichages = nullptr;
  grilles.Shell = nullptr;
}

// A change the facade refuses (a base opened read-only) is told and leaves the course's record
// as it was: the week choice written with the half is rolled back with the placement.
TEST_F(DepotCoursTest, UnChangementRefuseLaisseLeCoursCommeAvant) {
  const TypeCours avant = Article(cours);
  for (const bool frequence : {true, false}) {
    Base->DefinirModeOuverture(GOF_LectureSeule);
    TEnregistreurMessages messages;
    Carte(cours, 2, frequence ? 2 : 3, frequence ? 0 : 2);
    frequence ? grille->ChangerFrequenceCours() : grille->ChangerDureeCours();
    Base->DefinirModeOuverture(0);
    ASSERT_FALSE(messages.Messages.empty()) << frequence;
    EXPECT_EQ(messages.Messages.back().Genre, 5);
    EXPECT_NE(messages.Messages.back().Texte.find(TraduireOuCle("WinGrillModificationImpossible")), std::string::npos);
    EXPECT_TRUE(MemesOctets(Article(cours), avant)) << frequence;
  }
}
