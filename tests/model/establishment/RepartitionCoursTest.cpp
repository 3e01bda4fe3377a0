// Sharing courses among teachers: the texts of the distribution modes, the incomplete sharing of
// a father, the distribution by teacher, the removal of personalised distributions and of the
// generated groups no course holds, the displayed weeks put back after the grade-book groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/OutilsFusion.h"
#include "model/OutilsRepartition.h"
#include "model/conversion/ServicesConversion.h"
#include "model/establishment/RepartitionCours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/ServicesRemplacement.h"

using namespace brevanor;

namespace brevanor::test {
namespace {

using TDHRep = TypeDomaineHebdomadaire;

std::string repartitionTraduit(const char* cle) {
  std::string texte;
  TraduireCle(cle, texte);
  EXPECT_FALSE(texte.empty()) << cle;
  return texte;
}


TEST(RepartitionTextes, EachModeHasItsTextAndAnyOtherValueIsAQuestionMark) {
  const std::pair<std::uint8_t, const char*> cas[] = {
      {0, "Aucun"},        {1, "Simple"},  {2, "Alterné"}, {3, "SimpleQ"}, {4, "AlternéQ"},
      {5, "Personnalisé"}, {6, "QUnProf"}, {7, "AUnProf"}, {8, "?"},       {255, "?"}};
  for (const auto& [mode, texte] : cas) EXPECT_EQ(TexteModeRepartition(mode), texte) << int(mode);
}

// A class no child holds is incomplete; a room is judged by its count in the children, and only
// when the rooms are kept; a father with one teacher, or a simple course, never is.
TEST_F(RepartitionEssai, AFatherSharesIncompletelyWhenAChildLacksAClassOrARoomCount) {
  std::vector<std::uint32_t> fils;
  const std::uint32_t pere = Pere(10, fils);
  const std::uint32_t classe = Classe("3A"), salle = AjouterRessource(GenreSalle);
  (void)AjouterRelation(pere, GenreClasse, classe);
  (void)AjouterRelation(pere, GenreSalle, salle);
  (void)AjouterRelation(pere, GenreSalle, salle);
  EXPECT_TRUE(RessourceIncompletementRepartie(base, GenreClasse, classe, pere));
  EXPECT_TRUE(RepartitionIncomplete(base, pere, false));

  (void)AjouterRelation(fils[1], GenreClasse, classe);
  (void)AjouterRelation(fils[0], GenreSalle, salle);
  EXPECT_FALSE(RessourceIncompletementRepartie(base, GenreClasse, classe, pere));
  EXPECT_TRUE(RessourceIncompletementRepartie(base, GenreSalle, salle, pere));
  EXPECT_FALSE(RepartitionIncomplete(base, pere, false));
  EXPECT_TRUE(RepartitionIncomplete(base, pere, true));
  (void)AjouterRelation(fils[1], GenreSalle, salle);
  EXPECT_FALSE(RepartitionIncomplete(base, pere, true));

  // One teacher: never incomplete; a simple course: never either.
  TypeCours m = Modele(30, 4);
  m.Parente = PC_CoursPere;
  const std::uint32_t seul = CreerCours(m);
  (void)AjouterRelation(seul, GenreProfesseur, p1);
  (void)AjouterRelation(seul, GenreClasse, classe);
  (void)CreerFils(seul, 0);
  EXPECT_TRUE(RessourceIncompletementRepartie(base, GenreClasse, classe, seul));
  EXPECT_FALSE(RepartitionIncomplete(base, seul, true));
  const std::uint32_t simple = CreerCours(Modele(40, 1));
  (void)AjouterRelation(simple, GenreClasse, classe);
  EXPECT_FALSE(RessourceIncompletementRepartie(base, GenreClasse, classe, simple));
  EXPECT_FALSE(RepartitionIncomplete(base, simple, true));
}

TEST_F(RepartitionEssai, DistributingByTeacherMakesTheChildrenSimpleAndListsTheSimpleCoursesOfSeveralTeachers) {
  std::vector<std::uint32_t> fils;
  const std::uint32_t pere = Pere(10, fils);
  const std::uint32_t deux = CreerCours(Modele(30, 1));
  (void)AjouterRelation(deux, GenreProfesseur, p1);
  (void)AjouterRelation(deux, GenreProfesseur, p2);
  const std::uint32_t un = CreerCours(Modele(40, 1));
  (void)AjouterRelation(un, GenreProfesseur, p1);

  const auto avant = InstantaneGenres(base);
  const std::vector<std::uint32_t> vide;
  const TResultatRepartition rien = RepartirParProfesseur(base, &vide, false);
  EXPECT_TRUE(rien.CoursObtenus.empty());
  EXPECT_TRUE(rien.CoursMultiProfesseurs.empty());
  EXPECT_EQ(InstantaneGenres(base), avant);

  const std::vector<std::uint32_t> selection{pere, deux, un};
  const TResultatRepartition r = RepartirParProfesseur(base, &selection, true);
  EXPECT_EQ(r.CoursObtenus, fils);
  EXPECT_EQ(r.CoursMultiProfesseurs, (std::vector<std::uint32_t>{deux}));
  EXPECT_FALSE(TCours::Existe(base, pere));
  for (std::uint32_t f : fils) {
    EXPECT_EQ(Lire(f).Parente, PC_CoursSimple);
    EXPECT_EQ(Lire(f).ModeRepartition, MR_Simple);
  }
  EXPECT_EQ(services.Appels.front(), "grilles");
}

// Simple courses: none treated, the courses shown again with the message. A father of real mode
// "Simple" whose place is free becomes simple (its sort values computed again), one that would
// overlap is reported, a father of another mode is left.
TEST_F(RepartitionEssai, RemovingPersonalisedDistributionsTreatsTheSimpleModeFathersAndReportsOverlaps) {
  const std::uint32_t s1 = CreerCours(Modele(30, 1)), s2 = CreerCours(Modele(40, 1));
  std::set<std::uint32_t> traites{99}, aRafraichir;
  EXPECT_FALSE(Depersonnaliser(base, true, {s1, s2}, &traites, &aRafraichir));
  EXPECT_EQ(messages, (std::vector<std::string>{repartitionTraduit("WinReparAucunCoursTraite")}));
  EXPECT_EQ(services.Affiches, (std::vector<std::uint32_t>{s1, s2}));
  EXPECT_EQ(traites, (std::set<std::uint32_t>{99}));
  EXPECT_TRUE(aRafraichir.empty());

  std::vector<std::uint32_t> fa, fb;
  const std::uint32_t libre = Pere(10, fa);
  const std::uint32_t autreMode = Pere(20, fb, MR_Alterne);
  messages.clear();
  listes.ReponsePlacement = true;
  EXPECT_TRUE(Depersonnaliser(base, true, {libre, autreMode, s1}, &traites, &aRafraichir));
  EXPECT_EQ(traites, (std::set<std::uint32_t>{libre}));
  EXPECT_EQ(aRafraichir, (std::set<std::uint32_t>{libre}));
  EXPECT_EQ(Lire(libre).Parente, PC_CoursSimple);
  EXPECT_EQ(Lire(autreMode).Parente, PC_CoursPere);
  EXPECT_EQ(services.Affiches, (std::vector<std::uint32_t>{libre}));
  EXPECT_NE(std::find(services.Appels.begin(), services.Appels.end(), "tri " + std::to_string(libre)),
            services.Appels.end());
  EXPECT_TRUE(messages.empty());

  std::vector<std::uint32_t> fc;
  const std::uint32_t gene = Pere(50, fc);
  listes.ReponsePlacement = false;
  const auto avant = InstantaneGenres(base);
  services.Appels.clear();
  EXPECT_FALSE(Depersonnaliser(base, false, {gene}, nullptr, nullptr));
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(messages, (std::vector<std::string>{repartitionTraduit("WinReparChevauchement") + "\r\n" +
                                                repartitionTraduit("WinReparDepositionnezLePourChangement")}));
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"affichages"}));
  messages.clear();
  EXPECT_FALSE(Depersonnaliser(base, false, {gene, s1}, nullptr, nullptr));
  EXPECT_EQ(messages, (std::vector<std::string>{repartitionTraduit("WinReparChevauchementCertainsCours") + "\r\n" +
                                                repartitionTraduit("WinReparDepositionnezLesPourChangement")}));
}

TEST_F(RepartitionEssai, OnlyNamedGeneratedGroupsThatNoCourseHoldsAreDeleted) {
  const auto genere = [&](std::string_view nom) {
    const std::uint32_t g = Groupe(nom);
    TypeGroupe a = LireGroupe(g);
    a.CreeParRepartition = 1;
    EXPECT_TRUE(TypeQo::Modifier(TAccesGroupes::Table(base)->Curseur(), g, &a));
    return g;
  };
  const std::uint32_t inutile = genere("G1"), tenu = genere("G2"), manuel = Groupe("G3");
  const std::uint32_t cours = CreerCours(Modele(3, 1));
  (void)AjouterRelation(cours, GenreGroupe, tenu, Semaines(5, 6));
  SupprimerElementsGeneresInutilises(base);
  EXPECT_FALSE(TAccesGroupes::Existe(base, inutile));
  EXPECT_TRUE(TAccesGroupes::Existe(base, tenu));
  EXPECT_TRUE(TAccesGroupes::Existe(base, manuel));
}

// The displayed weeks are the whole year during the run and come back after it, also when the
// export preparation raises; the displays are refreshed in both cases.
TEST_F(RepartitionEssai, TheGradeBookGroupsRunOnTheWholeYearAndPutTheDisplayedWeeksBack) {
  TDomaineAffiche& d = DomaineAffiche(contexte, 0);
  d.Domaine = Semaines(3, 9);
  d.PeriodeCourante = 2;
  d.ParCalendrier[1] = Semaines(3, 5);
  const TDomaineAffiche avant = d;
  services.Contexte = &contexte;
  GenererGroupesMORVANE(base);
  EXPECT_EQ(services.DomainePendant, TDHRep::AnneeEntiere());
  EXPECT_EQ(DomaineAffiche(contexte, 0).Domaine, avant.Domaine);
  EXPECT_EQ(DomaineAffiche(contexte, 0).PeriodeCourante, 2u);
  EXPECT_EQ(DomaineAffiche(contexte, 0).ParCalendrier[1], avant.ParCalendrier[1]);
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"export", "periode 1", "liste", "affichages"}));

  services.Appels.clear();
  services.LeverALaPreparation = true;
  EXPECT_THROW(GenererGroupesMORVANE(base), std::runtime_error);
  EXPECT_EQ(DomaineAffiche(contexte, 0).Domaine, avant.Domaine);
  EXPECT_EQ(DomaineAffiche(contexte, 0).PeriodeCourante, 2u);
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"affichages"}));
}

// The extraction of the course lists, as the conversion of personalised courses drives it.
class TExtractionPersonnalisesEssai : public IExtractionCoursConversion {
 public:
  std::vector<std::string> Appels;
  void ExtraireCours(const std::set<std::uint32_t>&) override { Appels.push_back("cours"); }
  void ExtraireTousLesCours() override { Appels.push_back("tous"); }
  void RetirerExtraction(const std::set<std::uint32_t>& cours) override {
    Appels.push_back("retirer " + std::to_string(cours.size()));
  }
};

// A child placed beyond its father's last step, or without a place, marks its father: the
// father's children go to place 0, the father is un-placed and goes through Depersonnaliser
// (only a father of the simple real mode is treated); a father whose children lie inside it is
// left. Every extraction mark is cleared, the treated father gets it, the question of three
// texts is asked (Yes: every course extracted; No: the courses to refresh leave the
// extraction) and the work session is told.
TEST_F(RepartitionEssai, PersonalisedCoursesOfAnOlderBaseAreTurnedBackIntoSimpleCourses) {
  TExtractionPersonnalisesEssai extraction;
  ServicesConversion(contexte, 0).Extraction = &extraction;
  std::vector<std::uint32_t> fa, fb, fc;
  const std::uint32_t dedans = Pere(10, fa);
  const std::uint32_t depasse = Pere(20, fb);
  const std::uint32_t sansPlace = Pere(30, fc, MR_Alterne);
  TypeCours f = Lire(fb[1]);
  f.Place = 7;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), fb[1], &f));
  f = Lire(fc[0]);
  f.Place = TCours::NonPlace(base);
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), fc[0], &f));
  const std::uint32_t marque = CreerCours(Modele(40, 1));
  TypeCours m = Lire(marque);
  m.EstExtrait = 1;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), marque, &m));
  listes.ReponsePlacement = true;
  std::vector<std::string> questions;
  std::int32_t reponse = 6;
  DialoguesDonnees(contexte).AfficherMessage = [&](const std::string& texte, std::uint8_t, std::uint8_t) {
    questions.push_back(texte);
    return reponse;
  };

  EXPECT_EQ(ConvertirCoursPersonnalises(contexte, 0), std::set<std::uint32_t>{depasse});
  EXPECT_EQ(Lire(depasse).Parente, PC_CoursSimple);
  EXPECT_EQ(Lire(depasse).EstExtrait, 1);
  EXPECT_EQ(Lire(marque).EstExtrait, 0);
  EXPECT_EQ(Lire(sansPlace).Parente, PC_CoursPere);
  EXPECT_EQ(Lire(fc[1]).Place, 0u);
  EXPECT_EQ(Lire(dedans).Parente, PC_CoursPere);
  EXPECT_EQ(Lire(fa[1]).Place, 3u);
  // The question's three texts, one line each.
  EXPECT_EQ(questions, std::vector<std::string>{TraduireOuCle("VazUroVoCertainsCoursPersonnalises") + "\r\n" +
                                                TraduireOuCle("VazUroVoCertainsCoursPersonnalisesSuite") + "\r\n" +
                                                TraduireOuCle("VazUroVoCertainsCoursPersonnalisesFin")});
  EXPECT_EQ(extraction.Appels, std::vector<std::string>{"tous"});
  EXPECT_NE(std::find(services.Appels.begin(), services.Appels.end(), "session"), services.Appels.end());

  // No: the treated course to refresh leaves the extraction.
  std::vector<std::uint32_t> fd;
  const std::uint32_t autre = Pere(50, fd);
  f = Lire(fd[0]);
  f.Place = 9;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), fd[0], &f));
  reponse = 7;
  EXPECT_EQ(ConvertirCoursPersonnalises(contexte, 0), std::set<std::uint32_t>{autre});
  EXPECT_EQ(extraction.Appels.back(), "retirer 1");
  ServicesConversion(contexte, 0) = {};
}

// The extraction the course kind installs on the base: Yes extracts every course that is not a
// child, No leaves only the treated father extracted.
TEST_F(RepartitionEssai, TheAnswerToThePersonalisedCoursesQuestionSetsTheBasesExtraction) {
  ASSERT_NE(ServicesConversion(contexte, 0).Extraction, nullptr);
  std::int32_t reponse = 6;
  std::vector<std::string> questions;
  DialoguesDonnees(contexte).AfficherMessage = [&](const std::string& texte, std::uint8_t, std::uint8_t) {
    questions.push_back(texte);
    return reponse;
  };
  listes.ReponsePlacement = true;
  for (const std::int32_t r : {6, 7}) {
    SCOPED_TRACE(r);
    reponse = r;
    questions.clear();
    std::vector<std::uint32_t> fils;
    const std::uint32_t depasse = Pere(20 + r, fils);
    TypeCours f = Lire(fils[1]);
    f.Place = 7;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), fils[1], &f));
    const std::uint32_t marque = CreerCours(Modele(40, 1)), libre = CreerCours(Modele(45, 1));
    TypeCours m = Lire(marque);
    m.EstExtrait = 1;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), marque, &m));

    EXPECT_EQ(ConvertirCoursPersonnalises(contexte, 0), std::set<std::uint32_t>{depasse});
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(Lire(depasse).EstExtrait, 1);
    EXPECT_EQ(Lire(marque).EstExtrait, r == 6 ? 1 : 0);
    EXPECT_EQ(Lire(libre).EstExtrait, r == 6 ? 1 : 0);
  }
}

}  // namespace
}  // namespace brevanor::test
