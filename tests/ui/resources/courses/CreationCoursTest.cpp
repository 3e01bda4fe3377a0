// Courses made from a course sheet on a school built through the orders: the calendar and
// resource checks, the courses made with the sheet's resources, the exchange refresh, a
// refused later step that leaves the base as it was; and the duplication of the selection
// with the only-variable choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/OutilsFusion.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/reference/Ponderations.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/CreationCours.h"
#include "ui/resources/courses/DuplicationCours.h"

namespace brevanor::test {
namespace {

class TAffichagesCreation : public IAffichagesFichesCours {
 public:
  bool Echange = false, EchangeBase = false;
  std::vector<std::uint32_t> EchangesActualises, Crees;
  bool EchangeActif() override { return Echange; }
  bool EchangeActifPourBase() override { return EchangeBase; }
  void ActualiserDonneesEchangeCours(std::uint32_t cours) override { EchangesActualises.push_back(cours); }
  void CoursCreeSelonFiche(std::uint32_t cours) override { Crees.push_back(cours); }
  // The zoomed window open: the sheet takes every course it is given.
  bool GrilleZoomOuverte() override { return true; }
};

class CreationCoursFiche : public BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    kit = std::make_unique<TContexteKit>();
    fiches = std::make_unique<TContexteFichesCours>();
    fiches->Base = Base;
    fiches->Facade = Edt;
    fiches->FicheGlobale = &fiche;
    fiches->Affichages = &affichages;
    messages = std::make_unique<TEnregistreurMessages>();
  }
  void TearDown() override {
    messages.reset();
    fiches.reset();
    kit.reset();
  }
  TContenuFicheCours Fiche(std::vector<TEntreeFicheCours> entrees) {
    TContenuFicheCours f;
    f.Type = FC_Hebdomadaire;
    f.Duree = 2;
    f.Entrees = std::move(entrees);
    return f;
  }
  std::vector<std::uint32_t> Ressources(std::uint32_t cours, std::uint8_t genre) {
    return TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, cours, genre,
                                                                      TypeDomaineHebdomadaire::AnneeEntiere());
  }

  bool Fractionnable(std::uint32_t cours) {
    TypeCours c;
    return TCours::Lire(Base, cours, c) && c.Fractionnable != 0;
  }

  std::unique_ptr<TContexteKit> kit;
  std::unique_ptr<TContexteFichesCours> fiches;
  TAffichagesCreation affichages;
  TypeFicheCours fiche;
  std::unique_ptr<TEnregistreurMessages> messages;
};

TEST_F(CreationCoursFiche, RefusedWhenTheCalendarsDifferOrNoResourceMakesTheCourses) {
  const std::uint32_t classe = Ecole.Classes[0];
  const std::uint32_t groupe = CreerGroupeContenu("G1", GenrePartieDeClasse, Ecole.Parties[2]);
  // The base has a calendar; the group's calendar is another than the class's.
  TypeCalendrier modele;
  InitialiserArticleCalendrier(modele);
  EcrireTexteCourt(&modele.Libelle, 25, "Trimestres");
  modele.Rang = 1;
  ASSERT_TRUE(CreerCalendrierSurModele(Base, modele));
  ASSERT_GT(TCalendrier::Nombre(Base), 0u);
  fiches->CalendrierRessourceFiche = [&](std::uint8_t genre, std::uint32_t) { return genre == GenreGroupe ? 2u : 1u; };
  struct Cas {
    TContenuFicheCours Fiche;
    std::string Texte;
  };
  const Cas cas[] = {
      {Fiche({{ListeFicheMatieres, Ecole.Matieres[0]},
              {ListeFicheProfesseurs, Ecole.Professeurs[0]},
              {ListeFicheGroupes, groupe},
              {ListeFicheClasses, classe}}),
       TraduireOuCle("WinAffCoursCalendrierCoursIncohérent")},
      {Fiche({{ListeFicheMatieres, Ecole.Matieres[0]}, {ListeFicheGroupes, groupe}}),
       TraduireOuCle("WinAffCoursCoursSansRessource")},
  };
  const std::uint32_t avant = TCours::Table(Base)->NombreArticles();
  for (const Cas& c : cas) {
    messages->Messages.clear();
    std::vector<std::uint32_t> crees{99};
    EXPECT_FALSE(CreerCoursSelonFiche(1, c.Fiche, TypeDomaineHebdomadaire::AnneeEntiere(), crees, 0, std::nullopt, TPonderation::NumeroNeutre(Base)));
    EXPECT_TRUE(crees.empty());
    ASSERT_EQ(messages->Messages.size(), 1u) << c.Texte;
    EXPECT_EQ(messages->Messages[0].Texte, c.Texte);
    EXPECT_EQ(messages->Messages[0].Titre, TraduireOuCle("WinAffCoursCreationCoursImpossible"));
  }
  EXPECT_EQ(TCours::Table(Base)->NombreArticles(), avant);
}

TEST_F(CreationCoursFiche, CoursesGetTheSheetsResourcesAndTheExchangeRefreshUnlessBothFlagsAreOn) {
  const TContenuFicheCours f = Fiche({{ListeFicheMatieres, Ecole.Matieres[1]},
                                      {ListeFicheProfesseurs, Ecole.Professeurs[0]},
                                      {ListeFicheClasses, Ecole.Classes[0]},
                                      {ListeFicheSalles, Ecole.Salles[1]}});
  struct Cas {
    bool Echange, EchangeBase, Actualise;
  };
  for (const Cas& c : {Cas{false, false, true}, Cas{true, false, true}, Cas{false, true, true}, Cas{true, true, false}}) {
    affichages = {};
    affichages.Echange = c.Echange;
    affichages.EchangeBase = c.EchangeBase;
    std::vector<std::uint32_t> crees;
    ASSERT_TRUE(CreerCoursSelonFiche(2, f, TypeDomaineHebdomadaire::AnneeEntiere(), crees, 0, std::nullopt, TPonderation::NumeroNeutre(Base)));
    ASSERT_EQ(crees.size(), 2u);
    for (const std::uint32_t n : crees) {
      EXPECT_EQ(TCours::GetMatiere(Base, n), Ecole.Matieres[1]);
      EXPECT_EQ(Ressources(n, GenreProfesseur), std::vector<std::uint32_t>{Ecole.Professeurs[0]});
      EXPECT_EQ(Ressources(n, GenreClasse), std::vector<std::uint32_t>{Ecole.Classes[0]});
      EXPECT_EQ(Ressources(n, GenreSalle), std::vector<std::uint32_t>{Ecole.Salles[1]});
    }
    EXPECT_EQ(affichages.Crees, crees);
    EXPECT_EQ(affichages.EchangesActualises, c.Actualise ? crees : std::vector<std::uint32_t>{});
  }
}

TEST_F(CreationCoursFiche, TheNewCoursesTakeTheSheetsAvailabilityRecordOnTheWholeYear) {
  TContenuFicheCours f = Fiche({{ListeFicheMatieres, Ecole.Matieres[0]}, {ListeFicheProfesseurs, Ecole.Professeurs[0]}});
  f.Disponibilites = TGrilleDisponibilites(12);
  for (std::uint32_t place = 3; place <= 5; ++place) f.Disponibilites.Quinzaines[0][place] = BitGrille30;
  std::vector<std::uint32_t> crees;
  ASSERT_TRUE(CreerCoursSelonFiche(2, f, TypeDomaineHebdomadaire::AnneeEntiere(), crees, 0, std::nullopt,
                                   TPonderation::NumeroNeutre(Base)));
  ASSERT_EQ(crees.size(), 2u);
  for (const std::uint32_t n : crees) {
    const auto table = TableIndisponibilitesCours(Base, n, TypeDomaineHebdomadaire::AnneeEntiere());
    ASSERT_GT(table.size(), 6u);
    EXPECT_TRUE(table[2].EstVide()) << n;
    for (std::uint32_t place = 3; place <= 5; ++place)
      EXPECT_EQ(table[place], TypeDomaineHebdomadaire::AnneeEntiere()) << n << " " << place;
    EXPECT_TRUE(table[6].EstVide()) << n;
  }
  // A sheet without a record gives none.
  f.Disponibilites = TGrilleDisponibilites();
  ASSERT_TRUE(CreerCoursSelonFiche(1, f, TypeDomaineHebdomadaire::AnneeEntiere(), crees, 0, std::nullopt,
                                   TPonderation::NumeroNeutre(Base)));
  ASSERT_EQ(crees.size(), 1u);
  for (const auto& w : TableIndisponibilitesCours(Base, crees[0], TypeDomaineHebdomadaire::AnneeEntiere()))
    EXPECT_TRUE(w.EstVide());
}

TEST_F(CreationCoursFiche, AResourceIsPutNoMoreTimesThanItTakesCoursesAtOnce) {
  // A teacher asked twice takes one course at a time: once; the main genre is the teachers'.
  TContenuFicheCours f = Fiche({{ListeFicheMatieres, Ecole.Matieres[0]},
                                {ListeFicheProfesseurs, Ecole.Professeurs[0], 2},
                                {ListeFicheSalles, Ecole.Salles[0]}});
  const TRessourcesParGenre r = RessourcesFicheParGenre(Base, f);
  EXPECT_EQ(r.GenrePrincipal, GenreProfesseur);
  EXPECT_EQ(r.Listes[GenreProfesseur], std::vector<std::uint32_t>{Ecole.Professeurs[0]});
  EXPECT_EQ(r.Listes[GenreSalle], std::vector<std::uint32_t>{Ecole.Salles[0]});
  // Without a teacher the classes come first, then the parts, then the rooms; groups never.
  f.Entrees = {{ListeFicheSalles, Ecole.Salles[0]}, {ListeFichePartiesDeClasse, Ecole.Parties[0]}};
  EXPECT_EQ(RessourcesFicheParGenre(Base, f).GenrePrincipal, GenrePartieDeClasse);
  f.Entrees = {{ListeFicheSalles, Ecole.Salles[0]}};
  EXPECT_EQ(RessourcesFicheParGenre(Base, f).GenrePrincipal, GenreSalle);
}

TEST_F(CreationCoursFiche, ARefusedLaterStepLeavesTheBaseAsItWas) {
  const TContenuFicheCours f = Fiche({{ListeFicheMatieres, Ecole.Matieres[0]},
                                      {ListeFicheProfesseurs, Ecole.Professeurs[1]},
                                      {ListeFicheClasses, Ecole.Classes[1]}});
  const std::vector<std::uint8_t> avant = InstantaneGenres(Base);
  std::vector<std::uint32_t> crees;
  // A site that does not exist is refused after the courses were made.
  EXPECT_FALSE(CreerCoursSelonFiche(1, f, TypeDomaineHebdomadaire::AnneeEntiere(), crees, 0, 987654u, TPonderation::NumeroNeutre(Base)));
  EXPECT_TRUE(crees.empty());
  EXPECT_EQ(InstantaneGenres(Base), avant);
  EXPECT_TRUE(affichages.Crees.empty());
}

TEST_F(CreationCoursFiche, AnOrderErrorIsReportedAndLeavesTheBaseAsItWas) {
  const TContenuFicheCours f = Fiche({{ListeFicheMatieres, Ecole.Matieres[0]},
                                      {ListeFicheProfesseurs, Ecole.Professeurs[1]},
                                      {ListeFicheClasses, Ecole.Classes[1]}});
  const std::vector<std::uint8_t> avant = InstantaneGenres(Base);
  Edt->LeverErreurs = true;  // the refused site raises the order's error
  std::vector<std::uint32_t> crees;
  EXPECT_FALSE(CreerCoursSelonFiche(1, f, TypeDomaineHebdomadaire::AnneeEntiere(), crees, 0, 987654u,
                                    TPonderation::NumeroNeutre(Base)));
  Edt->LeverErreurs = false;
  EXPECT_TRUE(crees.empty());
  EXPECT_EQ(InstantaneGenres(Base), avant);
  ASSERT_EQ(messages->Messages.size(), 1u);
  EXPECT_EQ(messages->Messages[0].Titre, TraduireOuCle("CreerCoursSelonLaFiche"));
  EXPECT_EQ(messages->Messages[0].Texte, TraduireOuCle("WinAffCoursCreationCoursImpossible"));
}

TEST_F(CreationCoursFiche, DuplicatingThreeCoursesOneFixedWithTheOnlyVariableChoiceMakesTwo) {
  std::vector<std::uint32_t> cours;
  for (std::uint32_t i = 0; i < 3; ++i) cours.push_back(CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[i % 2]}, {}));
  const std::uint32_t variables[] = {cours[0], cours[2]}, fixe[] = {cours[1]};
  (void)FractionnabiliteCours(*Edt, variables, true);
  (void)FractionnabiliteCours(*Edt, fixe, false);
  ASSERT_FALSE(Fractionnable(cours[1]));
  ASSERT_TRUE(Fractionnable(cours[0]));
  // The active period is the first twenty weeks: the question offers the choice.
  TDomaineAffiche& d = DomaineAffiche(Contexte, 0);
  d.Domaine = TypeDomaineHebdomadaire::Intervalle(1, 20);
  d.ParCalendrier = {d.Domaine, d.Domaine, d.Domaine};
  for (const std::uint32_t n : cours) fiche.Cours.Inserer(n);
  bool propose = true;
  fiches->ChoixDuplication = [&](const std::string&, const std::string& texte, bool& seulementVariables) {
    propose = seulementVariables;
    EXPECT_NE(texte.find(TraduireOuCle("WinAffCoursCoursSontDupliquesSurPeriodeActive")), std::string::npos);
    seulementVariables = true;
    return mrYes;
  };
  const std::uint32_t avant = TCours::Table(Base)->NombreArticles();
  DupliquerCoursSelection();
  EXPECT_FALSE(propose);
  EXPECT_TRUE(fiches->ChoixDuplicationCoursVariables);
  EXPECT_EQ(TCours::Table(Base)->NombreArticles(), avant + 2);
  // The sheet holds the two copies, each of a variable course on the active period's weeks.
  ASSERT_EQ(fiche.Cours.GetNombreElements(), 2);
  for (std::int32_t i = 1; i <= 2; ++i) {
    const std::uint32_t copie = fiche.Cours.Element(i);
    EXPECT_EQ(std::count(cours.begin(), cours.end(), copie), 0);
    EXPECT_TRUE(Fractionnable(copie));
  }
}

}  // namespace
}  // namespace brevanor::test
