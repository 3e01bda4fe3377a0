// Adding and removing group components over a school built through the product's orders, the
// engine installed for its diagnostics (the week-by-week layer's analysis scripted): the courses question's text for
// one or several components and its default ticks, a group without placed course adding at once, No adding and leaving
// the colliding course placed and unmarked, Yes with both boxes unplacing, extracting and bringing the course list up,
// Cancel leaving the base as it was even after the substitutes were unplaced on Yes, an exception rolling the whole
// addition back; the removal refused for the only component of a group whose course has one other resource, confirmed
// otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/constraints/MoteurBase.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/FichierReseau.h"
#include "ui/displays/models/GroupeEtComposante.h"
#include "ui/displays/models/GroupesDeRessourceEcole.h"

namespace brevanor {
namespace {

// What the window and the application were asked, and the answers of the check-box question.
struct TServicesGecEssai : IServicesComposantesGroupe {
  std::vector<std::string> Appels;
  std::vector<std::string> Questions;
  std::vector<TCase> CasesRecues;
  std::int32_t Reponse = 7;
  std::vector<bool> Coches;  // the ticks the user leaves, when given
  bool LeverALActualisation = false;
  std::int32_t DemanderAvecCases(const std::string& texte, std::uint8_t genre, std::uint8_t boutons,
                                 std::vector<TCase>& cases) override {
    Questions.push_back(texte);
    EXPECT_EQ(genre, 1);
    EXPECT_EQ(boutons, 7);
    CasesRecues = cases;
    for (std::size_t i = 0; i < Coches.size() && i < cases.size(); ++i) cases[i].Cochee = Coches[i];
    return Reponse;
  }
  void ActualiserAffichages(bool a, bool b, bool c, bool d) override {
    if (LeverALActualisation) throw std::runtime_error("refresh");
    Appels.push_back(std::string("actualiser ") + (a ? "1" : "0") + (b ? "1" : "0") + (c ? "1" : "0") +
                     (d ? "1" : "0"));
  }
  void ViderSelectionComposantes() override { Appels.push_back("vider selection"); }
  void MarquerReconstructionFicheCours() override { Appels.push_back("reconstruire fiche"); }
  void AfficherCoursDansFiches(const std::vector<std::uint32_t>&) override { Appels.push_back("afficher cours"); }
  void ActiverAffichage(const std::string& g, const std::string& o, const std::string& a) override {
    Appels.push_back("activer " + g + " " + o + " " + a);
  }
};

// The engine's diagnostics; the week-by-week test names the substitutes set for a course.
struct TMoteurGecEssai : TMoteurComposantesGroupeBase {
  using TMoteurComposantesGroupeBase::TMoteurComposantesGroupeBase;
  std::uint32_t CoursTeste = 0;
  std::vector<std::uint32_t> Substituts;
  void TesterAjoutRessource(std::uint8_t, std::uint32_t, std::uint32_t cours, const TypeOccupationCours& o) override {
    if (cours == CoursTeste && !Substituts.empty())
      throw EErreurPoseSubstitutFairePlace(0, FaireOccupation(o.Place, o.Duree, o.Periode, o.Domaine), Substituts);
  }
};

class GroupeEtComposanteTest : public essai::EcoleGroupesTest {
 protected:
  void SetUp() override {
    essai::EcoleGroupesTest::SetUp();
    if (HasFatalFailure()) return;
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, Base->GetNumero(), &erreur), nullptr) << erreur;
    Moteur = std::make_unique<TMoteurGecEssai>(Base);
    Operations = std::make_unique<TComposantesGroupe>(Base, Services, *Moteur);
    T1 = Ecole.Professeurs.at(0);
    T2 = Ecole.Professeurs.at(1);
    T3 = Ecole.Professeurs.at(2);
    G = Groupe("G", {{GenreClasse, Classe(1)}});
    K1 = Cours(T1, GenreGroupe, G);
    K2 = Cours(T2, GenreClasse, Classe(2));
    K3 = Cours(T3, GenrePartieDeClasse, Partie(3, 'a'));
    Placer(K1, 0);
    Placer(K2, 0);
    Placer(K3, 3);
    DialoguesDonnees(Contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t boutons,
                                                        const std::string& titre) {
      Messages.push_back(titre + "|" + texte + "|" + std::to_string(boutons));
      return ReponseMessage;
    };
  }
  void TearDown() override {
    Operations.reset();
    Moteur.reset();
    LibererMoteurBase(Contexte, Base->GetNumero());
    essai::EcoleGroupesTest::TearDown();
  }
  void Placer(std::uint32_t cours, std::uint32_t place) {
    TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, Base->GetNumero());
    const TypeRefusPlacement refus =
        PlacerCours(*edt, cours, place, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0);
    ASSERT_EQ(refus.Refuse, 0) << "course " << cours;
  }
  bool Place(std::uint32_t cours) const {
    const std::uint8_t e = TCours::GetEtat(Base, cours);
    return e >= EC_Impose && e <= EC_Pose;
  }
  bool Composante(std::uint32_t groupe, std::uint8_t genre, std::uint32_t c) const {
    return TRelationGroupeComposante::EstComposanteDeGroupe(Base, groupe, genre, c);
  }
  bool Ajouter(std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> composantes, std::uint32_t groupe,
               bool& accepte) {
    TEnsemblesComposantes e;
    for (const auto& [g, n] : composantes) e.Ajouter(g, n);
    return Operations->AjouterComposantesAuGroupe(e, groupe, accepte);
  }

  TServicesGecEssai Services;
  std::unique_ptr<TMoteurGecEssai> Moteur;
  std::unique_ptr<TComposantesGroupe> Operations;
  std::vector<std::string> Messages;
  std::int32_t ReponseMessage = 6;
  std::uint32_t T1 = 0, T2 = 0, T3 = 0, G = 0, K1 = 0, K2 = 0, K3 = 0;
};

TEST_F(GroupeEtComposanteTest, TheCoursesQuestionNamesOneOrSeveralComponentsAndCancelAddsNothing) {
  Services.Reponse = 2;
  bool accepte = false;
  EXPECT_FALSE(Ajouter({{GenreClasse, Classe(2)}}, G, accepte));
  EXPECT_TRUE(accepte);
  ASSERT_EQ(Services.Questions.size(), 1u);
  EXPECT_EQ(Services.Questions[0], TraduireOuCle("WinAffGroupeEtComposanteLAjoutDeCetteRessource") + "\r\n" +
                                       TraduireOuCle("WinAffGroupeEtComposanteSouhaitezVous"));
  ASSERT_EQ(Services.CasesRecues.size(), 2u);
  EXPECT_EQ(Services.CasesRecues[0].Legende, TraduireOuCle("WinAffGroupeEtComposanteExtraireCesCours"));
  EXPECT_TRUE(Services.CasesRecues[0].Cochee);
  EXPECT_EQ(Services.CasesRecues[1].Legende, TraduireOuCle("WinAffGroupeEtComposanteDepositionnerCesCours"));
  EXPECT_FALSE(Services.CasesRecues[1].Cochee);
  // A class and a part, only the class colliding: the plural text.
  EXPECT_FALSE(Ajouter({{GenreClasse, Classe(2)}, {GenrePartieDeClasse, Partie(3, 'b')}}, G, accepte));
  ASSERT_EQ(Services.Questions.size(), 2u);
  EXPECT_EQ(Services.Questions[1].rfind(TraduireOuCle("WinAffGroupeEtComposanteLAjoutDeCesRessources"), 0), 0u);
  EXPECT_FALSE(Composante(G, GenreClasse, Classe(2)));
  EXPECT_FALSE(Composante(G, GenrePartieDeClasse, Partie(3, 'b')));
  EXPECT_TRUE(Place(K1));
}

TEST_F(GroupeEtComposanteTest, AGroupWithoutPlacedCourseAddsWithoutQuestion) {
  const std::uint32_t g2 = Groupe("G2", {{GenreClasse, Classe(3)}});
  const std::uint32_t k4 = Cours(T1, GenreGroupe, g2);
  bool accepte = false;
  EXPECT_TRUE(Ajouter({{GenreClasse, Classe(2)}}, g2, accepte));
  EXPECT_TRUE(accepte);
  EXPECT_TRUE(Services.Questions.empty());
  EXPECT_TRUE(Composante(g2, GenreClasse, Classe(2)));
  // The group's course takes the new component.
  EXPECT_FALSE(TRelationCoursRessource::RelationsDuCoursPourRessource(Base, k4, GenreClasse, Classe(2)).empty());
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"actualiser 1110"}));
}

TEST_F(GroupeEtComposanteTest, NoAddsTheComponentAndLeavesTheCollidingCoursePlacedAndUnmarked) {
  // C3 is unavailable at K1's place: a collision the course may keep.
  ASSERT_NE(essai::CreerIndisponibiliteDure(Base, GA_Classe, Classe(3), 0, 0, Ecole), 0u) << Ecole.Erreur;
  Services.Reponse = 7;
  bool accepte = false;
  EXPECT_TRUE(Ajouter({{GenreClasse, Classe(3)}}, G, accepte));
  EXPECT_TRUE(accepte);
  EXPECT_EQ(Services.Questions.size(), 1u);
  EXPECT_TRUE(Composante(G, GenreClasse, Classe(3)));
  EXPECT_TRUE(Place(K1));
  EXPECT_FALSE(TRelationCoursRessource::RelationsDuCoursPourRessource(Base, K1, GenreClasse, Classe(3)).empty());
  EXPECT_EQ(TCours::GetEstExtrait(Base, K1), 0);
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"actualiser 1110"}));
  // C2 is taken by K2 at K1's place: the course cannot take it, so No adds nothing at all.
  Services.Appels.clear();
  EXPECT_FALSE(Ajouter({{GenreClasse, Classe(2)}}, G, accepte));
  EXPECT_EQ(Services.Questions.size(), 2u);
  EXPECT_FALSE(Composante(G, GenreClasse, Classe(2)));
  EXPECT_TRUE(Place(K1));
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"actualiser 1110"}));
}

TEST_F(GroupeEtComposanteTest, YesWithBothBoxesUnplacesExtractsAndBringsTheCourseListUp) {
  ExtraireListeCours(Base, std::vector<std::uint32_t>{K2, K3}, false);
  ASSERT_NE(TCours::GetEstExtrait(Base, K2), 0);
  Services.Reponse = 6;
  Services.Coches = {true, true};
  bool accepte = true;
  EXPECT_TRUE(Ajouter({{GenreClasse, Classe(2)}}, G, accepte));
  EXPECT_FALSE(accepte);
  EXPECT_TRUE(Composante(G, GenreClasse, Classe(2)));
  EXPECT_FALSE(Place(K1));
  EXPECT_TRUE(Place(K2));
  EXPECT_NE(TCours::GetEstExtrait(Base, K1), 0);
  EXPECT_EQ(TCours::GetEstExtrait(Base, K2), 0);
  EXPECT_EQ(TCours::GetEstExtrait(Base, K3), 0);
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"actualiser 1110", "activer ZOK COURS LISTE"}));
  // Yes with the boxes cleared: added, nothing unplaced nor extracted.
  Placer(K1, 0);
  Services.Appels.clear();
  Services.Coches = {false, false};
  EXPECT_TRUE(Ajouter({{GenreClasse, Classe(3)}}, G, accepte));
  EXPECT_TRUE(accepte);
  EXPECT_TRUE(Place(K1));
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"actualiser 1110"}));
}

TEST_F(GroupeEtComposanteTest, CancelAfterTheSubstitutesWereUnplacedLeavesTheBaseAsItWas) {
  // K3 stands for a replacement course in the way of the new component at K1's place.
  {
    TypeCours s;
    ASSERT_TRUE(TCours::Lire(Base, K3, s));
    s.StatutCours = SC_Remplacement;
    ASSERT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), K3, &s));
  }
  Moteur->CoursTeste = K1;
  Moteur->Substituts = {K3, K2};  // K2 is a normal course: never a substitute to unplace
  const TypeOccupationCours avant = TCours::GetOccupation(Base, K3);
  // No to the substitutes: declined, nothing asked further.
  ReponseMessage = 7;
  bool accepte = false;
  EXPECT_FALSE(Ajouter({{GenreClasse, Classe(2)}}, G, accepte));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].find(TraduireOuCle("WinAffGroupeEtComposanteConfimerSuppressionSubstitut")), std::string::npos);
  EXPECT_TRUE(Services.Questions.empty());
  // Yes to the substitutes, then Cancel: the substitute is back where it was.
  ReponseMessage = 6;
  Services.Reponse = 2;
  EXPECT_FALSE(Ajouter({{GenreClasse, Classe(2)}}, G, accepte));
  EXPECT_EQ(Services.Questions.size(), 1u);
  ASSERT_TRUE(TCours::Existe(Base, K3));
  const TypeOccupationCours apres = TCours::GetOccupation(Base, K3);
  EXPECT_EQ(apres.Place, avant.Place);
  EXPECT_EQ(apres.Domaine, avant.Domaine);
  EXPECT_FALSE(Composante(G, GenreClasse, Classe(2)));
  // Yes, then Yes with the colliding course unplaced: the substitute goes, the component comes.
  Services.Reponse = 6;
  Services.Coches = {false, true};
  EXPECT_TRUE(Ajouter({{GenreClasse, Classe(2)}}, G, accepte));
  EXPECT_TRUE(Composante(G, GenreClasse, Classe(2)));
  EXPECT_TRUE(!TCours::Existe(Base, K3) || TCours::GetDomaine(Base, K3) != avant.Domaine);
  EXPECT_TRUE(Place(K2));
  EXPECT_FALSE(Place(K1));
}

TEST_F(GroupeEtComposanteTest, AnExceptionRollsTheWholeAdditionBack) {
  const std::uint32_t g2 = Groupe("G2", {{GenreClasse, Classe(3)}});
  Services.LeverALActualisation = true;  // after the first component was added
  bool accepte = false;
  EXPECT_THROW((void)Ajouter({{GenreClasse, Classe(1)}, {GenreClasse, Classe(2)}}, g2, accepte), std::runtime_error);
  EXPECT_FALSE(Composante(g2, GenreClasse, Classe(1)));
  EXPECT_FALSE(Composante(g2, GenreClasse, Classe(2)));
  EXPECT_EQ(TRelationGroupeComposante::NombreComposantesGroupe(Base, g2), 1u);
}

// The week-by-week layer's analysis, scripted: the courses it finds in the way, and what the
// analysed course held when it was asked.
struct TAbsencesGecEssai : IAbsencesParSemaine {
  TNetBase* Base = nullptr;
  std::vector<std::uint32_t> EnTravers;
  std::uint32_t CoursAnalyse = 0;
  bool RessourceVue = false;
  TypeOccupation OccupationVue;
  struct TAnalyseur : IAnalyseurSuperposition {
    TAbsencesGecEssai& A;
    std::uint8_t Genre;
    std::uint32_t Ressource;
    TAnalyseur(TAbsencesGecEssai& a, std::uint8_t g, std::uint32_t r) : A(a), Genre(g), Ressource(r) {}
    void DefinirCoursEmprunteur(std::uint32_t) override {}
    TypeGenes Analyser(std::uint32_t cours, const TypeOccupation& o, TypeGenes) override {
      A.CoursAnalyse = cours;
      A.OccupationVue = o;
      A.RessourceVue = !TRelationCoursRessource::RelationsDuCoursPourRessource(A.Base, cours, Genre, Ressource).empty();
      return A.EnTravers.empty() ? 0 : 1;
    }
    std::vector<std::uint32_t> CoursEnCollision() override { return A.EnTravers; }
    std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> CoursNormauxCouverts() override { return {}; }
  };
  std::uint8_t GenreAttendu = 0;
  std::uint32_t RessourceAttendue = 0;
  std::unique_ptr<IAnalyseurSuperposition> CreerAnalyseur(std::uint32_t) override {
    return std::make_unique<TAnalyseur>(*this, GenreAttendu, RessourceAttendue);
  }
  bool RessourceAbsente(std::uint32_t, const TypeOccupation&) override { return false; }
  bool JourFerie(const TypeOccupation&) override { return false; }
  bool LireAbsence(std::int32_t, TAbsenceParSemaine&) override { return false; }
  TypeDomaineHebdomadaire AnnulerCours(std::uint32_t, std::int32_t, const TypeDomaineHebdomadaire&) override {
    return {};
  }
  TypeDomaineHebdomadaire RetablirCours(std::uint32_t, std::int32_t, const TypeDomaineHebdomadaire&) override {
    return {};
  }
  std::vector<TAnnulationCours> Annulations(std::uint32_t) override { return {}; }
  void ModifierDomaineAnnulation(std::uint32_t, const TypeDomaineHebdomadaire&) override {}
  void SupprimerAnnulations(const std::vector<std::uint32_t>&) override {}
  TypeDomaineHebdomadaire DomaineSubstitutions(std::uint32_t) override { return {}; }
};

TEST_F(GroupeEtComposanteTest, TheWeekLayersTestNamesOnlyTheSubstitutesInTheWayOfAWorkingCourse) {
  TMoteurComposantesGroupeBase moteur(Base);
  const TypeOccupationCours occupation = TCours::GetOccupation(Base, K1);
  // Without the layer's analysis nothing is refused.
  EXPECT_NO_THROW(moteur.TesterAjoutRessource(GenreClasse, Classe(2), K1, occupation));
  TAbsencesGecEssai absences;
  absences.Base = Base;
  absences.GenreAttendu = GenreClasse;
  absences.RessourceAttendue = Classe(2);
  TServicesParSemaine& services = TEmploiDuTempsParSemaine::Instance(Contexte, Base->GetNumero()).Services();
  services.Absences = &absences;
  struct TRetrait {
    TServicesParSemaine& S;
    ~TRetrait() { S.Absences = nullptr; }
  } retrait{services};
  {
    TypeCours s;
    ASSERT_TRUE(TCours::Lire(Base, K3, s));
    s.StatutCours = SC_Permanence;
    ASSERT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), K3, &s));
  }
  const std::uint32_t nombre = TypeQo::NombreArticles(TCours::Table(Base)->Curseur());
  absences.EnTravers = {K2, K3, K1};
  try {
    moteur.TesterAjoutRessource(GenreClasse, Classe(2), K1, occupation);
    ADD_FAILURE() << "no refusal";
  } catch (const EErreurPoseSubstitutFairePlace& e) {
    EXPECT_EQ(e.CoursGenants, (std::vector<std::uint32_t>{K3}));
    EXPECT_EQ(e.Occupation.Place, occupation.Place);
  }
  // A working course of its own held the resource at the occupation; it is gone.
  EXPECT_NE(absences.CoursAnalyse, K1);
  EXPECT_NE(absences.CoursAnalyse, 0u);
  EXPECT_TRUE(absences.RessourceVue);
  EXPECT_EQ(absences.OccupationVue.Duree, occupation.Duree);
  EXPECT_EQ(absences.OccupationVue.Domaine, occupation.Domaine);
  EXPECT_FALSE(TCours::Existe(Base, absences.CoursAnalyse));
  EXPECT_EQ(TypeQo::NombreArticles(TCours::Table(Base)->Curseur()), nombre);
  // Only normal courses in the way: nothing named; an empty week set is not tried.
  absences.EnTravers = {K2};
  EXPECT_NO_THROW(moteur.TesterAjoutRessource(GenreClasse, Classe(2), K1, occupation));
  absences.EnTravers = {K3};
  absences.CoursAnalyse = 0;
  EXPECT_NO_THROW(moteur.TesterAjoutRessource(GenreClasse, Classe(2), K1, TypeOccupationCours{}));
  EXPECT_EQ(absences.CoursAnalyse, 0u);
}

TEST_F(GroupeEtComposanteTest, OnABaseOpenedForConsultationNothingChanges) {
  const std::uint32_t g2 = Groupe("G2", {{GenreClasse, Classe(3)}, {GenreClasse, Classe(1)}});
  ASSERT_EQ(Base->EcrireFichiers(nullptr), nullptr);
  Base->DefinirModeOuverture(GOF_LectureSeule);
  bool accepte = false;
  EXPECT_FALSE(Ajouter({{GenreClasse, Classe(2)}}, g2, accepte));
  EXPECT_FALSE(Composante(g2, GenreClasse, Classe(2)));
  Operations->SupprimerRelationComposanteGroupe(GenreClasse, Classe(3), g2);
  EXPECT_TRUE(Composante(g2, GenreClasse, Classe(3)));
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"actualiser 1110", "reconstruire fiche"}));
  Base->DefinirModeOuverture(0);
}

TEST_F(GroupeEtComposanteTest, RemovingTheOnlyComponentOfAGroupWithAOneResourceCourseIsRefused) {
  // A course of G alone: its one resource apart from groups is G's only class, which cannot go.
  const std::uint32_t seul = CoursSansProfesseur(GenreGroupe, G);
  EXPECT_TRUE(Operations->CoursAvecUneSeuleRessourceHorsGroupes(seul));
  EXPECT_FALSE(Operations->CoursAvecUneSeuleRessourceHorsGroupes(K1));
  Operations->SupprimerRelationComposanteGroupe(GenreClasse, Classe(1), G);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].substr(0, Messages[0].find('|')), TraduireOuCle("WinAffProfesseurSuppressionImpossible"));
  EXPECT_NE(Messages[0].find("C1"), std::string::npos);
  EXPECT_NE(Messages[0].find("|8"), std::string::npos);
  EXPECT_TRUE(Composante(G, GenreClasse, Classe(1)));
  EXPECT_TRUE(Services.Appels.empty());
  // A group of two components: confirmed; No keeps it, Yes removes it.
  const std::uint32_t g2 = Groupe("G2", {{GenreClasse, Classe(2)}, {GenrePartieDeClasse, Partie(3, 'a')}});
  (void)Cours(T1, GenreGroupe, g2);
  Messages.clear();
  ReponseMessage = 7;
  Operations->SupprimerRelationComposanteGroupe(GenrePartieDeClasse, Partie(3, 'a'), g2);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].find("C3a"), std::string::npos);
  EXPECT_NE(Messages[0].find("G2"), std::string::npos);
  EXPECT_NE(Messages[0].find("|3"), std::string::npos);
  EXPECT_TRUE(Composante(g2, GenrePartieDeClasse, Partie(3, 'a')));
  EXPECT_TRUE(Services.Appels.empty());
  ReponseMessage = 6;
  Operations->SupprimerRelationComposanteGroupe(GenrePartieDeClasse, Partie(3, 'a'), g2);
  EXPECT_FALSE(Composante(g2, GenrePartieDeClasse, Partie(3, 'a')));
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"vider selection", "actualiser 1111", "reconstruire fiche"}));
  // The only component of a group whose course has a teacher too: only confirmed.
  const std::uint32_t g3 = Groupe("G3", {{GenreClasse, Classe(3)}});
  (void)Cours(T2, GenreGroupe, g3);
  Messages.clear();
  Operations->SupprimerRelationComposanteGroupe(GenreClasse, Classe(3), g3);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].find("|3"), std::string::npos);
  EXPECT_FALSE(Composante(g3, GenreClasse, Classe(3)));
}

}  // namespace
}  // namespace brevanor
