// The course sheet's resource edits on a school built through the orders: the co-teaching
// bounds (2 teachers at least, 25 at most), the only resource kept, a class replaced by one
// the facade refuses leaving the course and the base as they were, and the removal of every
// room of the sheet's courses with its report.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/Format.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/OutilsFusion.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/RessourcesFicheCours.h"

namespace brevanor::test {
namespace {

class TAffichagesEdition : public IAffichagesFichesCours {
 public:
  bool GrilleZoomOuverte() override { return true; }  // the sheet takes every course given
  bool Echange = false;
  std::vector<std::uint32_t> EchangesActualises;
  bool EchangeActif() override { return Echange; }
  void ActualiserDonneesEchangeCours(std::uint32_t cours) override { EchangesActualises.push_back(cours); }
};

class EditionRessourcesFiche : public BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    kit = std::make_unique<TContexteKit>();
    fiches = std::make_unique<TContexteFichesCours>();
    fiches->Base = Base;
    fiches->Facade = Edt;
    fiches->FicheGlobale = &fiche;
    fiches->Affichages = &affichages;
    fiches->AfficherConfirmations = false;
    messages = std::make_unique<TEnregistreurMessages>();
  }
  void TearDown() override {
    messages.reset();
    fiches.reset();
    kit.reset();
  }
  // More teachers, through the orders.
  std::vector<std::uint32_t> Professeurs(std::uint32_t nombre) {
    std::vector<std::uint32_t> p = Ecole.Professeurs;
    for (std::uint32_t i = static_cast<std::uint32_t>(p.size()); i < nombre; ++i) {
      TypeProfesseur modele;
      essai::detail::ecoleOrdresZero(modele);
      TAccesProfesseurs::InitialiserArticle(Base, modele);
      EcrireTexteCourt(&modele.Nom, 30, "Prof " + std::to_string(i));
      const std::uint32_t n = essai::detail::ecoleOrdresCreer(Base, "PROFESSEUR", "TOrdreCreerProfesseurSurModele",
                                                              modele, Ecole);
      EXPECT_NE(n, 0u) << Ecole.Erreur;
      p.push_back(n);
    }
    return p;
  }
  std::vector<std::uint32_t> Ressources(std::uint32_t cours, std::uint8_t genre) {
    return TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, cours, genre,
                                                                      TypeDomaineHebdomadaire::AnneeEntiere());
  }
  void DansFiche(std::initializer_list<std::uint32_t> cours) {
    fiche.Cours.Vider();
    for (const std::uint32_t n : cours) fiche.Cours.Inserer(n);
  }
  std::uint32_t CoursCoEnseignement(const std::vector<std::uint32_t>& professeurs) {
    const std::uint32_t n = CreerCoursContenu(Ecole.Matieres[0], professeurs, {{GenreClasse, {Ecole.Classes[0]}}});
    const std::uint32_t cible[] = {n};
    (void)ModifierCoEnseignementCours(*Edt, cible, true, TypeDomaineHebdomadaire::AnneeEntiere());
    EXPECT_TRUE(TCours::EstCoEnseignement(Base, n));
    return n;
  }

  std::unique_ptr<TContexteKit> kit;
  std::unique_ptr<TContexteFichesCours> fiches;
  TAffichagesEdition affichages;
  TypeFicheCours fiche;
  std::unique_ptr<TEnregistreurMessages> messages;
};

TEST_F(EditionRessourcesFiche, ACoTeachingCourseKeepsTwoTeachersAndTakesNoTwentySixth) {
  const std::vector<std::uint32_t> profs = Professeurs(26);
  // Removing the second-to-last teacher is refused.
  const std::uint32_t deux = CoursCoEnseignement({profs[0], profs[1]});
  DansFiche({deux});
  messages->Reponses = {mrYes};
  EXPECT_TRUE(EnleverRessource(GenreProfesseur, profs[1]).empty());
  ASSERT_EQ(messages->Messages.size(), 2u);  // the question, then the refusal
  EXPECT_EQ(messages->Messages[1].Titre, TraduireOuCle("WinEditeRetraitImpossible"));
  EXPECT_EQ(messages->Messages[1].Texte, Formater(TraduireOuCle("WinEditeCoEnseignementMinprofs"), {2}));
  EXPECT_EQ(Ressources(deux, GenreProfesseur).size(), 2u);

  // Adding a 26th to a course of 25 is refused; a 25th to a course of 24 is made.
  std::vector<std::uint32_t> vingtCinq(profs.begin(), profs.begin() + 25);
  const std::uint32_t plein = CoursCoEnseignement(vingtCinq);
  ASSERT_EQ(Ressources(plein, GenreProfesseur).size(), 25u);
  DansFiche({plein});
  messages->Messages.clear();
  EXPECT_TRUE(ModifierRessourceCours(GenreProfesseur, 0, {profs[25]}).empty());
  // With the confirmations off the addition asks nothing: the refusal alone is shown.
  ASSERT_EQ(messages->Messages.size(), 1u);
  EXPECT_EQ(messages->Messages[0].Titre, TraduireOuCle("WinEditeAjoutImpossible"));
  EXPECT_EQ(messages->Messages[0].Texte, Formater(TraduireOuCle("WinEditeCoEnseignementMaxprofs"), {25}));
  EXPECT_EQ(Ressources(plein, GenreProfesseur).size(), 25u);

  vingtCinq.pop_back();
  const std::uint32_t presque = CoursCoEnseignement(vingtCinq);
  DansFiche({presque});
  EXPECT_EQ(ModifierRessourceCours(GenreProfesseur, 0, {profs[25]}), std::vector<std::uint32_t>{presque});
  EXPECT_EQ(Ressources(presque, GenreProfesseur).size(), 25u);
}

TEST_F(EditionRessourcesFiche, TheOnlyResourceOfACourseStays) {
  const std::uint32_t seul = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {});
  DansFiche({seul});
  messages->Reponses = {mrYes};
  EXPECT_TRUE(EnleverRessource(GenreProfesseur, Ecole.Professeurs[0]).empty());
  ASSERT_EQ(messages->Messages.size(), 2u);
  EXPECT_EQ(messages->Messages[1].Texte, TraduireOuCle("WinEditeImpossibleSupprimerUniqueRessource"));
  EXPECT_EQ(Ressources(seul, GenreProfesseur), std::vector<std::uint32_t>{Ecole.Professeurs[0]});
}

TEST_F(EditionRessourcesFiche, AClassReplacedIsTakenOffAndPutOnTogetherOrNotAtAll) {
  const std::uint32_t cours = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {{GenreClasse, {Ecole.Classes[0]}}});
  DansFiche({cours});
  affichages.Echange = true;
  // The facade refuses a class that does not exist once the old one is off: nothing stays.
  const std::vector<std::uint8_t> avant = InstantaneGenres(Base);
  EXPECT_TRUE(RemplacerRessource(GenreClasse, Ecole.Classes[0], 987654u).empty());
  EXPECT_EQ(InstantaneGenres(Base), avant);
  EXPECT_EQ(Ressources(cours, GenreClasse), std::vector<std::uint32_t>{Ecole.Classes[0]});
  EXPECT_TRUE(affichages.EchangesActualises.empty());
  // The sheet holds only the courses changed: none. A class that exists replaces the old one,
  // and the exchange records of the course are refreshed.
  EXPECT_TRUE(fiche.EstVide());
  DansFiche({cours});
  EXPECT_EQ(RemplacerRessource(GenreClasse, Ecole.Classes[0], Ecole.Classes[1]), std::vector<std::uint32_t>{cours});
  EXPECT_EQ(Ressources(cours, GenreClasse), std::vector<std::uint32_t>{Ecole.Classes[1]});
  EXPECT_EQ(affichages.EchangesActualises, std::vector<std::uint32_t>{cours});
}

TEST_F(EditionRessourcesFiche, RemovingEveryRoomReportsTheCoursesLeftUnchanged) {
  const std::uint32_t avecSalle =
      CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {{GenreSalle, {Ecole.Salles[0]}}});
  const std::uint32_t sansSalle = CreerCoursContenu(Ecole.Matieres[1], {Ecole.Professeurs[1]}, {});
  DansFiche({avecSalle, sansSalle});
  EXPECT_EQ(EnleverRessourcesDesCours(GenreSalle), std::vector<std::uint32_t>{avecSalle});
  EXPECT_TRUE(Ressources(avecSalle, GenreSalle).empty());
  // The question passes unasked with the confirmations off; the report is shown.
  ASSERT_FALSE(messages->Messages.empty());
  EXPECT_EQ(messages->Messages.back().Texte, TraduireOuCle("WinAffCoursDesCoursPasModifies") + " (1/2)");
}

TEST_F(EditionRessourcesFiche, TheSubjectChangesOnTheCoursesOfTheReplacedSubjectAndTheWeeksComeBack) {
  const std::uint32_t a = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {});
  const std::uint32_t b = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[1]}, {});
  const std::uint32_t autre = CreerCoursContenu(Ecole.Matieres[1], {Ecole.Professeurs[1]}, {});
  TypeCours lu;
  ASSERT_TRUE(TCours::Lire(Base, a, lu));
  const std::uint8_t modalite = lu.ModaliteDElection;
  TDomaineAffiche& d = DomaineAffiche(Contexte, 0);
  const auto semaines = d.ParCalendrier;
  DansFiche({a, b, autre});
  affichages.Echange = true;
  EXPECT_EQ(ChangerMatiere(Ecole.Matieres[1], modalite, Ecole.Matieres[0], modalite), (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(TCours::GetMatiere(Base, a), Ecole.Matieres[1]);
  EXPECT_EQ(TCours::GetMatiere(Base, b), Ecole.Matieres[1]);
  EXPECT_EQ(affichages.EchangesActualises, (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(d.ParCalendrier, semaines);
}

TEST_F(EditionRessourcesFiche, TheSheetsOwnListsTakeResourcesWithinWhatTheyCanTake) {
  TContenuFicheCours f;
  std::uint32_t remplacee = 0;
  // A teacher is put once whatever is asked, and a second time is more than it can take.
  EXPECT_FALSE(AjouterRessourceSelectionnee(Base, f, ListeFicheProfesseurs, Ecole.Professeurs[0], 3, remplacee, 0));
  ASSERT_EQ(f.Entrees.size(), 1u);
  EXPECT_EQ(f.Entrees[0].Nombre, 1u);
  EXPECT_EQ(remplacee, Ecole.Professeurs[0]);
  remplacee = 0;
  const auto plein = AjouterRessourceSelectionnee(Base, f, ListeFicheProfesseurs, Ecole.Professeurs[0], 1, remplacee, 0);
  ASSERT_TRUE(plein.has_value());
  EXPECT_EQ(plein->Texte, TraduireOuCle("WinEditeSalleOuGroupeSallesCompletementUtilise"));
  // The mode without checks takes it again; a replacement takes the old one off.
  EXPECT_FALSE(AjouterRessourceSelectionnee(Base, f, ListeFicheProfesseurs, Ecole.Professeurs[0], 1, remplacee,
                                            ModeFicheSansControle));
  remplacee = Ecole.Professeurs[0];
  EXPECT_FALSE(AjouterRessourceSelectionnee(Base, f, ListeFicheProfesseurs, Ecole.Professeurs[1], 1, remplacee, 0));
  ASSERT_EQ(f.Entrees.size(), 1u);
  EXPECT_EQ(f.Entrees[0].Ressource, Ecole.Professeurs[1]);
  // A group without component is refused.
  const std::uint32_t vide = CreerGroupeContenu("VIDE", GenrePartieDeClasse, Ecole.Parties[0]);
  (void)vide;
  TypeGroupe g;
  essai::detail::ecoleOrdresZero(g);
  TAccesGroupes::InitialiserArticle(Base, g);
  EcrireTexteCourt(&g.Nom, 16, "SANS");
  const std::uint32_t sans = essai::detail::ecoleOrdresCreer(Base, "GROUPE", "TOrdreCreerGroupeSurModele", g, Ecole);
  ASSERT_NE(sans, 0u);
  const auto groupe = AjouterRessourceSelectionnee(Base, f, ListeFicheGroupes, sans, 1, remplacee, 0);
  ASSERT_TRUE(groupe.has_value());
  EXPECT_EQ(groupe->Texte, TraduireOuCle("WinEditeGroupeSansComposante"));
  EXPECT_FALSE(AjouterRessourceSelectionnee(Base, f, ListeFicheGroupes, vide, 1, remplacee = 0, 0));

  // Subjects: the first fills the line, a second is added only in mode 3 or beside a subject.
  AjouterMatiereFicheCours(f, Ecole.Matieres[0], 2, 0);
  AjouterMatiereFicheCours(f, Ecole.Matieres[1], 0, 0);
  AjouterMatiereFicheCours(f, Ecole.Matieres[1], 0, 0);
  EXPECT_EQ(std::count_if(f.Entrees.begin(), f.Entrees.end(),
                          [](const TEntreeFicheCours& e) { return e.Liste == ListeFicheMatieres; }),
            2);
  EXPECT_EQ(f.Entrees[0].Octet, 2);
  // A subject leaves the lists only in mode 3; a resource always.
  EXPECT_FALSE(RetirerElementFicheCours(f, ListeFicheMatieres, Ecole.Matieres[1], 0));
  EXPECT_TRUE(RetirerElementFicheCours(f, ListeFicheMatieres, Ecole.Matieres[1], ModeFicheSansControle));
  EXPECT_TRUE(RetirerElementFicheCours(f, ListeFicheProfesseurs, Ecole.Professeurs[1], 0));
  EXPECT_FALSE(RetirerElementFicheCours(f, ListeFicheProfesseurs, Ecole.Professeurs[1], 0));
}

TEST(GestesFicheRestreinte, OnlyRoomsAddedAndTheSubjectATeacherOrARoomReplaced) {
  for (std::uint8_t liste = ListeFicheMatieres; liste <= ListeFicheSalles; ++liste) {
    EXPECT_EQ(GestePermisFicheRestreinte(liste, true), liste == ListeFicheSalles) << int(liste);
    EXPECT_EQ(GestePermisFicheRestreinte(liste, false),
              liste == ListeFicheMatieres || liste == ListeFicheProfesseurs || liste == ListeFicheSalles)
        << int(liste);
  }
}

}  // namespace
}  // namespace brevanor::test

