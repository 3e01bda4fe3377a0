// The grade-book export assistant: the analysis of the courses that cannot be exported, the
// statuses changed through the facade, the school-year check, the groups' grade-book names,
// and the pages' sequence run without a window.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/constraints/MoteurBase.h"
#include "exchange/EssaisExports.h"
#include "exchange/gradebook/AssistantNotes.h"
#include "exchange/gradebook/PagesAssistantNotes.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/orders/ProceduresOrdre.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Groupes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "platform/Dates.h"

using namespace brevanor;

namespace {

using TDH = TypeDomaineHebdomadaire;

// One subject, one teacher, one class, a group and a room; the courses are made by each test.
class AssistantNotesTest : public essai::TEssaiExports {
 protected:
  essai::TDescriptionEcole Description() override {
    auto d = essai::DescriptionEcoleSimple(0, 1, 1, 2, 1);
    d.Groupes = 1;
    return d;
  }
  void SetUp() override {
    TEssaiExports::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  }
  void TearDown() override {
    LibererMoteurBase(contexte, 0);
    TEssaiExports::TearDown();
  }
  TEmploiDuTemps& Edt() { return *TEmploiDuTemps::Instance(contexte, base->GetNumero()); }
  // A weekly course of the class, with the teacher unless sansProfesseur, placed when asked.
  std::uint32_t Cours(bool place, bool sansProfesseur = false, std::uint8_t genre = GenreClasse,
                      std::uint32_t ressource = 0) {
    const std::uint32_t eleves[] = {ressource != 0 ? ressource : ecole.Classes[0]};
    const std::uint32_t n = CreerUnCoursSimple(Edt(), 1, FC_Hebdomadaire, TDH::AnneeEntiere(), 1, ecole.Matieres[0], 0,
                                               genre, eleves);
    EXPECT_NE(n, 0u);
    if (!sansProfesseur) {
      const std::uint32_t cible[] = {n};
      EXPECT_TRUE(ModifierRessourcesCours(Edt(), cible, GenreProfesseur, {}, {ecole.Professeurs[0]}, TDH::AnneeEntiere())
                      .empty());
    }
    if (place) {
      // Each course at a place of its own: placing one never takes another off.
      for (std::uint32_t p = 4 * Places++; p < TCours::NonPlace(base) && TCours::GetPlace(base, n) >= TCours::NonPlace(base); ++p)
        (void)PlacerCours(Edt(), n, p, PS_SemaineAB, TDH::AnneeEntiere(), 0, 3);
      EXPECT_LT(TCours::GetPlace(base, n), TCours::NonPlace(base));
    }
    return n;
  }
  std::uint32_t Places = 0;
  void Effectif(TNetGenre* table, const char* ordre, std::uint32_t n, std::uint32_t effectif) {
    ASSERT_TRUE(table->AllerA(n));
    ASSERT_TRUE(TProcedureOrdre(table, ordre, 0).Cardinal("Effectif", effectif).Executer(nullptr));
  }
};

}  // namespace

// An unplaced course of status 0 counts as not exportable but waits apart ("not placed only");
// a status-1 course without teacher is not exportable and leaves once set to "not exported".
TEST_F(AssistantNotesTest, TheAnalysisCountsAndKeepsTheCoursesThatCannotBeExported) {
  const std::uint32_t exportable = Cours(true);
  const std::uint32_t nonPlace = Cours(false);
  const std::uint32_t sansProfesseur = Cours(true, true);
  TInfosAffichageAssistantExportMORVANE infos(contexte);
  ASSERT_EQ(infos.ModifierStatutCours(sansProfesseur, 1), 1);

  const TComptesCoursNotes c = infos.CompterCours();
  EXPECT_EQ(c.Total, 3u);
  EXPECT_EQ(c.Notation, 2u);
  EXPECT_EQ(c.EmploiDuTemps, 1u);
  EXPECT_EQ(c.ANePasExporter, 0u);
  EXPECT_EQ(c.NonExportables, 2u);
  EXPECT_EQ(infos.CoursNonPlacesSeulement, (std::map<std::uint32_t, std::uint8_t>{{nonPlace, 0}}));
  EXPECT_EQ(infos.CoursNonExportables, (std::map<std::uint32_t, std::uint8_t>{{sansProfesseur, 1}}));
  EXPECT_EQ(infos.CoursNonExportables.count(exportable), 0u);

  EXPECT_EQ(infos.ModifierStatutCours(sansProfesseur, 2), 2);
  infos.ActualiserCoursNonExportables();
  EXPECT_TRUE(infos.CoursNonExportables.empty());
  EXPECT_EQ(infos.NombreCoursNonExportables(), 1u);
  // Set to timetable only, the unplaced course moves among those marked for the export.
  EXPECT_EQ(infos.ModifierStatutCours(nonPlace, 1), 1);
  infos.ActualiserCoursNonExportables();
  EXPECT_TRUE(infos.CoursNonPlacesSeulement.empty());
  EXPECT_EQ(infos.CoursNonExportables, (std::map<std::uint32_t, std::uint8_t>{{nonPlace, 1}}));
}

// A course that no longer exists answers no status; a son course's status is its father's.
TEST_F(AssistantNotesTest, AStatusChangeAnswersWhatTheBaseHolds) {
  const std::uint32_t cours = Cours(true);
  TInfosAffichageAssistantExportMORVANE infos(contexte);
  EXPECT_EQ(infos.ModifierStatutCours(cours, 3), 3);
  EXPECT_EQ(infos.ModifierStatutCours(0xFFFFu, 1), 255);

  const std::uint32_t pere = Cours(false);
  const std::uint32_t fils = CreerCoursFils(Edt(), pere, PS_SemaineA, 0, 0);
  ASSERT_NE(fils, 0u);
  EXPECT_EQ(infos.ModifierStatutCours(fils, 2), 2);
  EXPECT_EQ(infos.StatutCours(pere), 2);
}

TEST(StatutsNotes, AdmittedStatusesGradingChangesAndReasons) {
  struct Cas {
    std::uint8_t Statut;
    std::uint16_t Indicateurs;
    bool Admis;
    const char* Raison;
  };
  for (const Cas& c : {Cas{0, 0, true, ""}, Cas{1, 16, false, "  Il n'est pas placé."},
                       Cas{0, 256 | 16, false, "  Il n'a pas de professeur."}, Cas{1, 64, false, "  Il n'a pas d'élève."},
                       Cas{0, 4, false, "  Il n'est pas précisé."}, Cas{2, 0xFFFF, true, ""}, Cas{3, 16 | 32, true, ""},
                       Cas{3, 8, false, "  Il n'est pas précisé."}, Cas{4, 0, false, "  Il n'est pas placé."}}) {
    EXPECT_EQ(StatutAdmis(c.Statut, c.Indicateurs), c.Admis) << int(c.Statut) << " " << c.Indicateurs;
    EXPECT_EQ(RaisonStatutRefuse(c.Statut, c.Indicateurs), c.Raison) << int(c.Statut) << " " << c.Indicateurs;
  }
  // Unchecking a service: 0 -> 1, 3 -> 2; checking it again gives them back.
  EXPECT_EQ(StatutAvecNotation(0, false), 1);
  EXPECT_EQ(StatutAvecNotation(3, false), 2);
  EXPECT_EQ(StatutAvecNotation(1, true), 0);
  EXPECT_EQ(StatutAvecNotation(2, true), 3);
  EXPECT_EQ(StatutAvecNotation(7, true), 7);
}

TEST(AnneeScolaireNotes, TheYearSuitsFromAMonthBeforeItToItsLastDay) {
  const double debut = platform::EncoderDate(2008, 9, 1), fin = platform::EncoderDate(2009, 6, 30);
  struct Cas {
    int A, M, J;
    bool Coherente;
  };
  std::string texte;
  for (const Cas& c : {Cas{2008, 8, 1, true}, Cas{2008, 7, 31, false}, Cas{2009, 6, 30, true}, Cas{2009, 7, 1, false},
                       Cas{2009, 1, 15, true}}) {
    EXPECT_EQ(AnneeScolaireCoherente(debut, fin, platform::EncoderDate(c.A, c.M, c.J) + 0.75, texte), c.Coherente)
        << c.A << "-" << c.M << "-" << c.J;
    EXPECT_EQ(texte, "2008/2009");
  }
  (void)AnneeScolaireCoherente(platform::EncoderDate(2009, 1, 5), platform::EncoderDate(2009, 12, 20), debut, texte);
  EXPECT_EQ(texte, "2009");
}

// A class without students is reported when it has exportable courses; a class with students
// only through its first part without students that has exportable courses.
TEST_F(AssistantNotesTest, ClassesWithoutStudentsAreThoseWhoseExportableCoursesReachNobody) {
  const std::uint32_t c1 = ecole.Classes[0], c2 = ecole.Classes[1];
  const std::vector<std::uint32_t> parties = TAccesClasses::GetPartiesDeClasse(base, c1);
  ASSERT_EQ(parties.size(), 2u);
  TInfosAffichageAssistantExportMORVANE infos(contexte);
  (void)Cours(true, false, GenreClasse, c1);
  const std::uint32_t dePartie = Cours(true, false, GenrePartieDeClasse, parties[0]);
  ASSERT_EQ(infos.ModifierStatutCours(dePartie, 2), 2);
  Effectif(TAccesClasses::Table(base), "TOrdreModifierEffectifClasse", c1, 25);
  for (std::uint32_t p : parties) Effectif(TAccesPartiesDeClasse::Table(base), "TOrdreModifierEffectifPartieDeClasse", p, 0);
  (void)Cours(true, false, GenreClasse, c2);
  ASSERT_EQ(TAccesClasses::GetEffectif(base, c2), 0u);

  std::pair<std::uint8_t, std::uint32_t> sansEleve;
  EXPECT_EQ(infos.ControlerClassesSansEleve(&sansEleve), (std::vector<std::uint32_t>{c2}));
  EXPECT_EQ(sansEleve, (std::pair<std::uint8_t, std::uint32_t>{GenreClasse, c2}));
  (void)Cours(true, false, GenrePartieDeClasse, parties[1]);
  EXPECT_EQ(infos.ControlerClassesSansEleve(&sansEleve), (std::vector<std::uint32_t>{c1, c2}));
  EXPECT_EQ(infos.ControlerClassesSansEleve().size(), 2u);
  EXPECT_TRUE(infos.ACoursExportables(GenrePartieDeClasse, parties[1]));
  EXPECT_FALSE(infos.ACoursExportables(GenrePartieDeClasse, parties[0]));
}

// A name typed with spaces is stored trimmed; a name another group uses changes nothing.
TEST_F(AssistantNotesTest, GroupGradeBookNamesAreTrimmedAndUnique) {
  const std::uint32_t g = ecole.Groupes[0];
  TypeGroupe autre;
  essai::detail::ecoleOrdresZero(autre);
  TAccesGroupes::InitialiserArticle(base, autre);
  EcrireTexteCourt(&autre.Nom, LongueurNomGroupe, "H1");
  const std::uint32_t h = Creer("GROUPE", "TOrdreCreerGroupeSurModele", autre);
  TInfosAffichageAssistantExportMORVANE infos(contexte);
  using R = TInfosAffichageAssistantExportMORVANE::TRenommage;
  EXPECT_EQ(infos.RenommerPourMORVANE(g, "  Latin 3e  "), R::Fait);
  EXPECT_EQ(TAccesGroupes::GetNomMORVANE(base, g), "Latin 3e");
  EXPECT_EQ(infos.RenommerPourMORVANE(h, "Latin 3e"), R::NomUtilise);
  EXPECT_EQ(TAccesGroupes::GetNomMORVANE(base, h), "H1");
  EXPECT_EQ(infos.RenommerPourMORVANE(h, "latin 3e"), R::Fait);  // case counts
  EXPECT_TRUE(infos.NomMORVANEUtilise("H1", g) == false);
  EXPECT_TRUE(infos.NomMORVANEUtilise("latin 3e", g));
}

namespace {

// Pages whose tests answer as told, recording each action of the next button.
struct TPagesEssai {
  std::map<int, bool> Tests;
  std::vector<std::string> Actions;
  bool CoursANePasExporterVus = false;
  TPagesAssistantNotes Pages() {
    TPagesAssistantNotes p;
    p.Entrer = [this](int page, TBoutonsAssistantNotes& b) {
      if (page == PA_ValidationCoursExportables) b.Action = TActionSuivant::PoursuivreApresAnalyse;
      if (page == PA_VerifCoursAPasExporter) CoursANePasExporterVus = true;
    };
    p.Tester = [this](int page) {
      if (page == PA_VerifCoursAPasExporter) return CoursANePasExporterVus;
      const auto it = Tests.find(page);
      return it != Tests.end() && it->second;
    };
    p.AvantSuivant = [this](TActionSuivant a) { Actions.push_back(std::to_string(static_cast<int>(a))); };
    return p;
  }
};

}  // namespace

TEST(PagesAssistantNotes, TheSequenceSkipsPassedPagesAndReachesOnDemandPagesOnlyByJumps) {
  TPagesEssai pages;
  pages.Tests = {{PA_VerifNomGroupes, true},        {PA_VerifServicesRedondants, true},
                 {PA_VerifActivationEleves, true},  {PA_VerifPresenceEleves, true},
                 {PA_VerifClassesVides, true}};
  TSequencePagesNotes s(pages.Pages());
  s.Avancer(1);
  EXPECT_EQ(s.PageCourante(), PA_ValidationCoursExportables);
  s.Suivant();  // after the analysis: the courses to export, never the non-exportable ones
  EXPECT_EQ(s.PageCourante(), PA_DefCoursProf);
  EXPECT_EQ(s.Boutons.Action, TActionSuivant::Avancer);
  s.Suivant();  // the "not exported" courses are shown once
  EXPECT_EQ(s.PageCourante(), PA_VerifCoursAPasExporter);
  s.Suivant();  // no group: the names page passes; no redundancy: its control shows, then passes
  EXPECT_EQ(s.PageCourante(), PA_verifServicesNotation);
  s.Suivant();  // students managed and present, no empty class
  EXPECT_EQ(s.PageCourante(), PA_ChoixRepertoire);
  EXPECT_EQ(s.PagesMontrees(),
            (std::vector<int>{PA_ValidationCoursExportables, PA_DefCoursProf, PA_VerifCoursAPasExporter,
                              PA_VerifServicesRedondants, PA_verifServicesNotation, PA_VerifClassesVides,
                              PA_ChoixRepertoire}));
  EXPECT_EQ(pages.Actions, (std::vector<std::string>{"1", "0", "0", "0"}));
  s.Sauter(PA_CoursNonValides);
  EXPECT_EQ(s.PageCourante(), PA_CoursNonValides);
  EXPECT_EQ(s.EtapeCourante(), 2);
  s.Avancer(100);  // beyond the last page: nothing
  EXPECT_EQ(s.PageCourante(), PA_CoursNonValides);

  // The pages of a failed test are shown; the students' pages go straight to the folder.
  TPagesEssai autres;
  autres.CoursANePasExporterVus = true;
  TSequencePagesNotes t(autres.Pages());
  t.Sauter(PA_VerifNomGroupes);
  t.Boutons.Action = TActionSuivant::Avancer;
  t.Suivant();
  EXPECT_EQ(t.PageCourante(), PA_VerifServicesRedondants);
  t.Sauter(PA_VerifActivationEleves);
  t.Boutons.Action = TActionSuivant::PoursuivreVersRepertoire;
  t.Suivant();
  EXPECT_EQ(t.PageCourante(), PA_ChoixRepertoire);
}

TEST(PagesAssistantNotes, StepsAreNumberedOneToNineAndTitlesCarryTheirStep) {
  EXPECT_EQ(EtapesAssistantNotes(),
            (std::vector<std::string>{"1. Analyse de la base", "2. Cours non exportables", "3. Cours à exporter",
                                      "4. Cours \"A ne pas exporter\"", "5. Gestion des noms de groupes",
                                      "6. Contrôle des services de notation redondants",
                                      "7. Voir les services de notation", "8. Vérification des élèves",
                                      "9. Choix du répertoire de destination"}));
  EXPECT_EQ(TitrePageNotes(PA_ChoixServicesRedondants), "ETAPE 6 : CONTROLE DES SERVICES DE NOTATION REDONDANTS");
  EXPECT_EQ(TitrePageNotes(PA_ChoixRepertoire), "ETAPE 9 : CHOIX DU REPERTOIRE DE DESTINATION");
}
