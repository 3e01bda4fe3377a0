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
#include "model/courses/Ressources.h"
#include "model/courses/ServicesClasses.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/RessourcesFicheCours.h"

namespace brevanor::test {
namespace {

// Scripted displays for the sheet: a test fills the public fields with the answers to give, runs
// an edit, then reads the counters and lists to learn which displays the edit called. Nothing
// resets them between edits, so counts add up within a test.
class TAffichagesEdition : public IAffichagesFichesCours {
 public:
  bool GrilleZoomOuverte() override { return true; }  // the sheet takes every course given
  bool Echange = false;
  std::vector<std::uint32_t> EchangesActualises;
  bool EchangeActif() override { return Echange; }
  // Course numbers are kept in call order and with repeats, so a comparison with the changed
  // courses also catches a course refreshed twice.
  void ActualiserDonneesEchangeCours(std::uint32_t cours) override { EchangesActualises.push_back(cours); }
  // The sheet's choosers: their answers, and what was opened.
  int Occupations = 0;  // the occupation checks asked
  std::uint64_t Causes = 0;
  // The same mask comes back whatever resource, course or weeks are asked about. The counter is
  // therefore the only sign that a check took place, and a mask of 0 stands for no cause.
  std::uint64_t CausesOccupationRessource(std::uint8_t, std::uint32_t, std::uint32_t,
                                          const TypeDomaineHebdomadaire&) override {
    ++Occupations;
    return Causes;
  }
  std::vector<TRessourceChoisieFiche> Choisies;
  std::vector<std::pair<std::uint32_t, std::int32_t>> Matieres;
  std::vector<int> Ouverts;  // the genres of the selection dialogs, -1 the subject chooser
  int Masquages = 0;
  // The genre is recorded before the answer is given, so a dialog in which nothing is chosen still
  // counts as opened. An empty vector plays that case.
  std::vector<TRessourceChoisieFiche> ChoisirRessourcesFiche(std::uint8_t genre) override {
    Ouverts.push_back(genre);
    return Choisies;
  }
  void MasquerSelectionRessourcesFiche() override { ++Masquages; }
  // The value -1 cannot be mistaken for a resource genre, because those arrive as unsigned bytes.
  std::vector<std::pair<std::uint32_t, std::int32_t>> ChoisirMatieresFiche() override {
    Ouverts.push_back(-1);
    return Matieres;
  }
};

// Joins a school base with a sheet context, scripted displays and a message recorder. Tests fill
// the sheet with DansFiche, run an edit, then compare three things: the courses returned, the
// messages recorded and the resources read back from the base.
class EditionRessourcesFiche : public BaseContenuEssai {
 protected:
  // The base class goes first because Base and Edt are read just below. The context is then given
  // the addresses of two fixture members, the sheet and the displays, which it must not outlive.
  void SetUp() override {
    BaseContenuEssai::SetUp();
    kit = std::make_unique<TContexteKit>();
    fiches = std::make_unique<TContexteFichesCours>();
    fiches->Base = Base;
    fiches->Facade = Edt;
    fiches->FicheGlobale = &fiche;
    fiches->Affichages = &affichages;
    // With confirmations off a plain question passes unasked, so most tests see only refusals and
    // reports. A removal such as EnleverRessource still shows its question, which is why those
    // tests script a Yes and count two messages.
    fiches->AfficherConfirmations = false;
    messages = std::make_unique<TEnregistreurMessages>();
  }
  // Released in the reverse order of creation. Resetting the context here also matters for its
  // pointers: the displays and the sheet are declared after it and would otherwise be destroyed
  // before it.
  void TearDown() override {
    messages.reset();
    fiches.reset();
    kit.reset();
  }
  // More teachers, through the orders.
  std::vector<std::uint32_t> Professeurs(std::uint32_t nombre) {
    // Starts from the teachers the school already has and creates only those lacking, so the list
    // may be longer than asked when the school has more. The index in the name keeps the created
    // teachers distinct.
    std::vector<std::uint32_t> p = Ecole.Professeurs;
    for (std::uint32_t i = static_cast<std::uint32_t>(p.size()); i < nombre; ++i) {
      TypeProfesseur modele;
      // The record is cleared, then given its defaults, and only then named, so that the name
      // stands whatever the defaults put there.
      essai::detail::ecoleOrdresZero(modele);
      TAccesProfesseurs::InitialiserArticle(Base, modele);
      EcrireTexteCourt(&modele.Nom, 30, "Prof " + std::to_string(i));
      const std::uint32_t n = essai::detail::ecoleOrdresCreer(Base, "PROFESSEUR", "TOrdreCreerProfesseurSurModele",
                                                              modele, Ecole);
      // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value. A
      // failed creation thus puts 0 in the list and the test goes on, already marked as failed.
      EXPECT_NE(n, 0u) << Ecole.Erreur;
      p.push_back(n);
    }
    return p;
  }
  // Reads the links stored in the base, not the sheet's own lists, so a test sees what an edit
  // really wrote.
  std::vector<std::uint32_t> Ressources(std::uint32_t cours, std::uint8_t genre) {
    return TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, cours, genre,
                                                                      TypeDomaineHebdomadaire::AnneeEntiere());
  }
  // The sheet is emptied first, so the courses given replace the former ones. Call it again before
  // each new edit that follows a refusal, since a refused edit can leave the sheet without
  // courses.
  void DansFiche(std::initializer_list<std::uint32_t> cours) {
    fiche.Cours.Vider();
    for (const std::uint32_t n : cours) fiche.Cours.Inserer(n);
  }
  // The course is created as an ordinary one with its teachers and a class, and turned into
  // co-teaching afterwards over the whole year. The result of that change is discarded, so the
  // flag is read back to prove it took effect.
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

// Both bounds are tested from each side that matters: 2 teachers cannot become 1, 25 cannot become
// 26, but 24 can become 25.
TEST_F(EditionRessourcesFiche, ACoTeachingCourseKeepsTwoTeachersAndTakesNoTwentySixth) {
  const std::vector<std::uint32_t> profs = Professeurs(26);
  // Removing the second-to-last teacher is refused.
  const std::uint32_t deux = CoursCoEnseignement({profs[0], profs[1]});
  DansFiche({deux});
  messages->Reponses = {mrYes};
  // An empty result means that no course was changed. It does not say why, hence the checks on the
  // messages that follow.
  EXPECT_TRUE(EnleverRessource(GenreProfesseur, profs[1]).empty());
  ASSERT_EQ(messages->Messages.size(), 2u);  // the question, then the refusal
  EXPECT_EQ(messages->Messages[1].Titre, TraduireOuCle("WinEditeRetraitImpossible"));
  // The bound is formatted into the text, so this line fails if the limit quoted to the user is
  // not 2.
  EXPECT_EQ(messages->Messages[1].Texte, Formater(TraduireOuCle("WinEditeCoEnseignementMinprofs"), {2}));
  EXPECT_EQ(Ressources(deux, GenreProfesseur).size(), 2u);

  // Adding a 26th to a course of 25 is refused; a 25th to a course of 24 is made.
  std::vector<std::uint32_t> vingtCinq(profs.begin(), profs.begin() + 25);
  // The copied range takes indexes 0 to 24, so profs[25] is a teacher the course does not have and
  // the refusal cannot be put down to a duplicate.
  const std::uint32_t plein = CoursCoEnseignement(vingtCinq);
  ASSERT_EQ(Ressources(plein, GenreProfesseur).size(), 25u);
  DansFiche({plein});
  // The recorder still holds the two messages of the removal; without clearing it the count below
  // would not be that of the addition alone.
  messages->Messages.clear();
  EXPECT_TRUE(ModifierRessourceCours(GenreProfesseur, 0, {profs[25]}).empty());
  // With the confirmations off the addition asks nothing: the refusal alone is shown.
  ASSERT_EQ(messages->Messages.size(), 1u);
  EXPECT_EQ(messages->Messages[0].Titre, TraduireOuCle("WinEditeAjoutImpossible"));
  EXPECT_EQ(messages->Messages[0].Texte, Formater(TraduireOuCle("WinEditeCoEnseignementMaxprofs"), {25}));
  EXPECT_EQ(Ressources(plein, GenreProfesseur).size(), 25u);

  // Dropping the last one leaves indexes 0 to 23. Adding profs[25] then makes exactly 25, which
  // shows that the upper bound is itself allowed.
  vingtCinq.pop_back();
  const std::uint32_t presque = CoursCoEnseignement(vingtCinq);
  DansFiche({presque});
  EXPECT_EQ(ModifierRessourceCours(GenreProfesseur, 0, {profs[25]}), std::vector<std::uint32_t>{presque});
  EXPECT_EQ(Ressources(presque, GenreProfesseur).size(), 25u);
}

TEST_F(EditionRessourcesFiche, TheOnlyResourceOfACourseStays) {
  // The course has a subject but a single teacher and nothing else. The refusal below therefore
  // shows that the subject does not count as a remaining resource.
  const std::uint32_t seul = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {});
  DansFiche({seul});
  messages->Reponses = {mrYes};
  EXPECT_TRUE(EnleverRessource(GenreProfesseur, Ecole.Professeurs[0]).empty());
  // The user's Yes is not enough: the question comes first, and the refusal is given after it has
  // been answered.
  ASSERT_EQ(messages->Messages.size(), 2u);
  EXPECT_EQ(messages->Messages[1].Texte, TraduireOuCle("WinEditeImpossibleSupprimerUniqueRessource"));
  EXPECT_EQ(Ressources(seul, GenreProfesseur), std::vector<std::uint32_t>{Ecole.Professeurs[0]});
}

TEST_F(EditionRessourcesFiche, AClassReplacedIsTakenOffAndPutOnTogetherOrNotAtAll) {
  const std::uint32_t cours = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {{GenreClasse, {Ecole.Classes[0]}}});
  DansFiche({cours});
  // The exchange is declared active before the refused replacement, so an empty refresh list there
  // cannot be explained by an inactive exchange.
  affichages.Echange = true;
  // The facade refuses a class that does not exist once the old one is off: nothing stays.
  const std::vector<std::uint8_t> avant = InstantaneGenres(Base);
  EXPECT_TRUE(RemplacerRessource(GenreClasse, Ecole.Classes[0], 987654u).empty());
  // The snapshots are compared as whole byte vectors, so a half-done removal is caught, and so is
  // a side effect on other records they cover, beyond the class list checked next.
  EXPECT_EQ(InstantaneGenres(Base), avant);
  EXPECT_EQ(Ressources(cours, GenreClasse), std::vector<std::uint32_t>{Ecole.Classes[0]});
  EXPECT_TRUE(affichages.EchangesActualises.empty());
  // The sheet holds only the courses changed: none. A class that exists replaces the old one,
  // and the exchange records of the course are refreshed.
  EXPECT_TRUE(fiche.EstVide());
  DansFiche({cours});
  // The arguments are the genre, the class to take off and the class to put on. The refresh list
  // was empty until now, so it must hold this course exactly once.
  EXPECT_EQ(RemplacerRessource(GenreClasse, Ecole.Classes[0], Ecole.Classes[1]), std::vector<std::uint32_t>{cours});
  EXPECT_EQ(Ressources(cours, GenreClasse), std::vector<std::uint32_t>{Ecole.Classes[1]});
  EXPECT_EQ(affichages.EchangesActualises, std::vector<std::uint32_t>{cours});
}

TEST_F(EditionRessourcesFiche, RemovingEveryRoomReportsTheCoursesLeftUnchanged) {
  const std::uint32_t avecSalle =
      CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {{GenreSalle, {Ecole.Salles[0]}}});
  // The second course has no room, so it cannot be changed by the removal. It is what makes the
  // report appear.
  const std::uint32_t sansSalle = CreerCoursContenu(Ecole.Matieres[1], {Ecole.Professeurs[1]}, {});
  DansFiche({avecSalle, sansSalle});
  // Only the course that lost a room is returned. With one of the two left as it was, the report's
  // text ends in (1/2).
  EXPECT_EQ(EnleverRessourcesDesCours(GenreSalle), std::vector<std::uint32_t>{avecSalle});
  EXPECT_TRUE(Ressources(avecSalle, GenreSalle).empty());
  // The question passes unasked with the confirmations off; the report is shown.
  ASSERT_FALSE(messages->Messages.empty());
  EXPECT_EQ(messages->Messages.back().Texte, TraduireOuCle("WinAffCoursDesCoursPasModifies") + " (1/2)");
}

TEST_F(EditionRessourcesFiche, TheSubjectChangesOnTheCoursesOfTheReplacedSubjectAndTheWeeksComeBack) {
  const std::uint32_t a = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {});
  const std::uint32_t b = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[1]}, {});
  // This course already has the subject being put. It stays in the sheet during the change but
  // must appear neither in the result nor in the refreshed courses.
  const std::uint32_t autre = CreerCoursContenu(Ecole.Matieres[1], {Ecole.Professeurs[1]}, {});
  TypeCours lu;
  ASSERT_TRUE(TCours::Lire(Base, a, lu));
  // The election modality is read from the record and passed for both the old and the new subject,
  // so the subject alone differs between them.
  const std::uint8_t modalite = lu.ModaliteDElection;
  // A reference is taken, so the last check reads the displayed domain as the change has left it.
  TDomaineAffiche& d = DomaineAffiche(Contexte, 0);
  const auto semaines = d.ParCalendrier;
  DansFiche({a, b, autre});
  affichages.Echange = true;
  // The new subject and its modality come first, the replaced pair after. Swapping the pairs would
  // select the third course instead of the first two.
  EXPECT_EQ(ChangerMatiere(Ecole.Matieres[1], modalite, Ecole.Matieres[0], modalite), (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(TCours::GetMatiere(Base, a), Ecole.Matieres[1]);
  EXPECT_EQ(TCours::GetMatiere(Base, b), Ecole.Matieres[1]);
  EXPECT_EQ(affichages.EchangesActualises, (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(d.ParCalendrier, semaines);
}

// These calls work on a local content of the sheet and its Entrees, without any course.
// AjouterRessourceSelectionnee returns nothing when it accepts and a notice when it refuses, so
// EXPECT_FALSE on it means success.
TEST_F(EditionRessourcesFiche, TheSheetsOwnListsTakeResourcesWithinWhatTheyCanTake) {
  TContenuFicheCours f;
  std::uint32_t remplacee = 0;
  // A teacher is put once whatever is asked, and a second time is more than it can take.
  EXPECT_FALSE(AjouterRessourceSelectionnee(Base, f, ListeFicheProfesseurs, Ecole.Professeurs[0], 3, remplacee, 0));
  ASSERT_EQ(f.Entrees.size(), 1u);
  EXPECT_EQ(f.Entrees[0].Nombre, 1u);
  // The parameter works both ways: on entry it names the resource to replace, and on return it
  // holds the one just put.
  EXPECT_EQ(remplacee, Ecole.Professeurs[0]);
  // Back to 0 so that the next call is an addition; left as it was, it would name the same teacher
  // as the one to replace.
  remplacee = 0;
  const auto plein = AjouterRessourceSelectionnee(Base, f, ListeFicheProfesseurs, Ecole.Professeurs[0], 1, remplacee, 0);
  ASSERT_TRUE(plein.has_value());
  EXPECT_EQ(plein->Texte, TraduireOuCle("WinEditeSalleOuGroupeSallesCompletementUtilise"));
  // The mode without checks takes it again; a replacement takes the old one off.
  EXPECT_FALSE(AjouterRessourceSelectionnee(Base, f, ListeFicheProfesseurs, Ecole.Professeurs[0], 1, remplacee,
                                            ModeFicheSansControle));
  remplacee = Ecole.Professeurs[0];
  EXPECT_FALSE(AjouterRessourceSelectionnee(Base, f, ListeFicheProfesseurs, Ecole.Professeurs[1], 1, remplacee, 0));
  // The first teacher had been taken twice, yet one entry remains: the replacement leaves nothing
  // of the old teacher behind.
  ASSERT_EQ(f.Entrees.size(), 1u);
  EXPECT_EQ(f.Entrees[0].Ressource, Ecole.Professeurs[1]);
  // A group without component is refused.
  const std::uint32_t vide = CreerGroupeContenu("VIDE", GenrePartieDeClasse, Ecole.Parties[0]);
  (void)vide;
  // Despite its name, the group "VIDE" was created with a class part and is accepted further down.
  // The group without component is this one, "SANS", created by the order alone.
  TypeGroupe g;
  essai::detail::ecoleOrdresZero(g);
  TAccesGroupes::InitialiserArticle(Base, g);
  EcrireTexteCourt(&g.Nom, 16, "SANS");
  const std::uint32_t sans = essai::detail::ecoleOrdresCreer(Base, "GROUPE", "TOrdreCreerGroupeSurModele", g, Ecole);
  ASSERT_NE(sans, 0u);
  const auto groupe = AjouterRessourceSelectionnee(Base, f, ListeFicheGroupes, sans, 1, remplacee, 0);
  ASSERT_TRUE(groupe.has_value());
  EXPECT_EQ(groupe->Texte, TraduireOuCle("WinEditeGroupeSansComposante"));
  // The assignment inside the call clears the replaced resource and still passes the variable
  // itself, since an assignment yields an lvalue in C++.
  EXPECT_FALSE(AjouterRessourceSelectionnee(Base, f, ListeFicheGroupes, vide, 1, remplacee = 0, 0));

  // Subjects: the first fills the line, a second is added only in mode 3 or beside a subject.
  AjouterMatiereFicheCours(f, Ecole.Matieres[0], 2, 0);
  // This call and the next are the same, and two subject entries are expected after all three: a
  // subject already listed is not entered again.
  AjouterMatiereFicheCours(f, Ecole.Matieres[1], 0, 0);
  AjouterMatiereFicheCours(f, Ecole.Matieres[1], 0, 0);
  EXPECT_EQ(std::count_if(f.Entrees.begin(), f.Entrees.end(),
                          [](const TEntreeFicheCours& e) { return e.Liste == ListeFicheMatieres; }),
            2);
  // The subject was added after the teacher and the group but stands at index 0, still with the
  // byte 2 given to it: subjects go ahead of the other entries.
  EXPECT_EQ(f.Entrees[0].Octet, 2);
  // A subject leaves the lists only in mode 3; a resource always.
  EXPECT_FALSE(RetirerElementFicheCours(f, ListeFicheMatieres, Ecole.Matieres[1], 0));
  EXPECT_TRUE(RetirerElementFicheCours(f, ListeFicheMatieres, Ecole.Matieres[1], ModeFicheSansControle));
  EXPECT_TRUE(RetirerElementFicheCours(f, ListeFicheProfesseurs, Ecole.Professeurs[1], 0));
  // The teacher has just been taken off, so removing an entry that is no longer there returns
  // false.
  EXPECT_FALSE(RetirerElementFicheCours(f, ListeFicheProfesseurs, Ecole.Professeurs[1], 0));
}

// Absolute lines are numbered from 1 across all the lists. Here the subjects take 1 and 2, the
// teachers 3 to 5, the groups 6, the classes 7 and 8, an empty list 9 and the rooms 10.
TEST(LignesFicheCours, EachListShowsItsAddLineThenItsEntries) {
  TContenuFicheCours f;
  f.Entrees = {{ListeFicheMatieres, 7}, {ListeFicheProfesseurs, 1}, {ListeFicheProfesseurs, 2}, {ListeFicheClasses, 5}};
  struct Cas {
    std::uint8_t liste;
    std::uint32_t ligne, absolue;
    bool ajout;
    std::size_t entree;
  };
  const std::vector<Cas> cas{{ListeFicheMatieres, 0, 1, true, 0},   {ListeFicheMatieres, 1, 2, false, 0},
                             {ListeFicheProfesseurs, 0, 3, true, 0}, {ListeFicheProfesseurs, 2, 5, false, 2},
                             {ListeFicheGroupes, 0, 6, true, 0},     {ListeFicheClasses, 1, 8, false, 3},
                             {ListeFicheSalles, 0, 10, true, 0}};
  for (const Cas& c : cas) {
    EXPECT_EQ(LigneAbsolueFicheCours(f, c.liste, c.ligne), c.absolue) << int(c.liste) << " " << c.ligne;
    // The absolute line just computed is turned back into a list and an entry, so the two
    // functions must agree with each other as well as with the table.
    const auto l = LigneFicheCours(f, c.absolue);
    ASSERT_TRUE(l.has_value()) << c.absolue;
    EXPECT_EQ(l->Liste, c.liste) << c.absolue;
    EXPECT_EQ(l->Ajout, c.ajout) << c.absolue;
    if (!c.ajout) {
      EXPECT_EQ(l->Entree, c.entree) << c.absolue;
    }
  }
  // Six add lines and four entries make 10 lines, so 0 and 11 are the first values outside on
  // either side.
  EXPECT_FALSE(LigneFicheCours(f, 0).has_value());
  EXPECT_FALSE(LigneFicheCours(f, 11).has_value());
}

TEST_F(EditionRessourcesFiche, ARowGestureReplacesOrAddsTheResourcesChosenOnTheSheetsCourses) {
  const std::uint32_t cours = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {});
  DansFiche({cours});
  TContenuFicheCours lignes;
  lignes.Entrees = {{ListeFicheMatieres, Ecole.Matieres[0]}, {ListeFicheProfesseurs, Ecole.Professeurs[0]}};
  // The gestures hold a pointer to these lines, so what the test writes into them later is seen
  // without building the gestures again.
  const TFicheGestes gestes{&lignes, 0, false};
  // The teacher's row: the teacher chosen replaces it.
  affichages.Choisies = {{Ecole.Professeurs[1], 1}};
  // The list is passed as its number plus one. Row 0 is the list's add line, and row 1 its first
  // entry, here the teacher to replace.
  EXPECT_EQ(ModifierRessourceLigneFicheCours(gestes, ListeFicheProfesseurs + 1, 1), std::vector<std::uint32_t>{cours});
  EXPECT_EQ(Ressources(cours, GenreProfesseur), std::vector<std::uint32_t>{Ecole.Professeurs[1]});
  EXPECT_EQ(affichages.Ouverts, std::vector<int>{GenreProfesseur});
  // The chooser must be hidden again after its answer, once for the one dialog opened.
  EXPECT_EQ(affichages.Masquages, 1);
  // The rooms' "add" line: the room goes beside the course's resources.
  affichages.Choisies = {{Ecole.Salles[0], 1}};
  EXPECT_EQ(ModifierRessourceLigneFicheCours(gestes, ListeFicheSalles + 1, 0), std::vector<std::uint32_t>{cours});
  EXPECT_EQ(Ressources(cours, GenreSalle), std::vector<std::uint32_t>{Ecole.Salles[0]});
  EXPECT_EQ(Ressources(cours, GenreProfesseur), std::vector<std::uint32_t>{Ecole.Professeurs[1]});
  // Nothing chosen changes nothing.
  affichages.Choisies.clear();
  EXPECT_TRUE(ModifierRessourceLigneFicheCours(gestes, ListeFicheSalles + 1, 0).empty());
  // With a single course the subjects' "add" line replaces the sheet's subject.
  TypeCours lu;
  ASSERT_TRUE(TCours::Lire(Base, cours, lu));
  // The subject's line gets the course's own modality, so that it describes the subject the course
  // really has when it is named as the one to replace.
  lignes.Entrees[0].Octet = lu.ModaliteDElection;
  affichages.Matieres = {{Ecole.Matieres[1], lu.ModaliteDElection}};
  EXPECT_EQ(ModifierRessourceLigneFicheCours(gestes, ListeFicheMatieres + 1, 0), std::vector<std::uint32_t>{cours});
  EXPECT_EQ(TCours::GetMatiere(Base, cours), Ecole.Matieres[1]);
  // The last chooser opened is the one for subjects, not a resource dialog.
  EXPECT_EQ(affichages.Ouverts.back(), -1);
}

TEST_F(EditionRessourcesFiche, ARestrictedSheetOpensNoDialogOnTheTeachersAddLine) {
  const std::uint32_t cours = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {});
  DansFiche({cours});
  TContenuFicheCours lignes;
  lignes.Entrees = {{ListeFicheProfesseurs, Ecole.Professeurs[0]}};
  // The last field, true here, makes the sheet restricted.
  const TFicheGestes gestes{&lignes, 0, true};
  // A teacher stands ready to be chosen, so the empty result below comes from the restriction and
  // not from an empty choice.
  affichages.Choisies = {{Ecole.Professeurs[1], 1}};
  EXPECT_TRUE(ModifierRessourceLigneFicheCours(gestes, ListeFicheProfesseurs + 1, 0).empty());
  // The refusal comes before the dialog: the user is not made to choose something that would then
  // be rejected.
  EXPECT_TRUE(affichages.Ouverts.empty());
  EXPECT_EQ(Ressources(cours, GenreProfesseur), std::vector<std::uint32_t>{Ecole.Professeurs[0]});
  // Its teacher row may still be replaced.
  EXPECT_EQ(ModifierRessourceLigneFicheCours(gestes, ListeFicheProfesseurs + 1, 1), std::vector<std::uint32_t>{cours});
  EXPECT_EQ(Ressources(cours, GenreProfesseur), std::vector<std::uint32_t>{Ecole.Professeurs[1]});
}

TEST_F(EditionRessourcesFiche, TheDialogsOkRefusesASingleGroupWithoutComponent) {
  const std::uint32_t cours = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {});
  DansFiche({cours});
  TypeGroupe g;
  essai::detail::ecoleOrdresZero(g);
  TAccesGroupes::InitialiserArticle(Base, g);
  EcrireTexteCourt(&g.Nom, 16, "SANS");
  const std::uint32_t sans = essai::detail::ecoleOrdresCreer(Base, "GROUPE", "TOrdreCreerGroupeSurModele", g, Ecole);
  ASSERT_NE(sans, 0u);
  // An empty choice and a refused one return the same empty list. Only the messages tell them
  // apart: none here, one for the group below.
  EXPECT_TRUE(ChoixRessourcesValide(GenreGroupe, true, 0, {}).empty());
  EXPECT_TRUE(messages->Messages.empty());
  EXPECT_TRUE(ChoixRessourcesValide(GenreGroupe, true, 0, {{sans, 1}}).empty());
  ASSERT_EQ(messages->Messages.size(), 1u);
  EXPECT_EQ(messages->Messages[0].Texte, TraduireOuCle("WinEditeGroupeSansComposante"));
  EXPECT_EQ(messages->Messages[0].Boutons, MDBOk);
  // The course is in the sheet during the check, so this shows that the refused group was not
  // attached to it.
  EXPECT_TRUE(Ressources(cours, GenreGroupe).empty());
}

TEST_F(EditionRessourcesFiche, TheCreationPanelAsksAboutATeacherOfSeveralCoursesAndTakesRelatives) {
  TypeProfesseur modele;
  essai::detail::ecoleOrdresZero(modele);
  TAccesProfesseurs::InitialiserArticle(Base, modele);
  EcrireTexteCourt(&modele.Nom, 30, "Prof double");
  // Two occurrences let this teacher take two courses at once, which is what triggers the warning.
  // The check on the simultaneous count below secures that premise.
  modele.NombreDOccurences = 2;
  const std::uint32_t double_ =
      essai::detail::ecoleOrdresCreer(Base, "PROFESSEUR", "TOrdreCreerProfesseurSurModele", modele, Ecole);
  ASSERT_NE(double_, 0u) << Ecole.Erreur;
  ASSERT_EQ(NombreSimultaneRessource(Base, GenreProfesseur, double_), 2u);
  // Confirmations are turned on for this test only; with the fixture's setting the warning would
  // pass unasked and the No could not be tried.
  fiches->AfficherConfirmations = true;
  TContenuFicheCours lignes;
  const TFicheGestes gestes{&lignes, 0, false};
  const std::string attention = TraduireOuCle("WinEditeAttention1") + "\n" + TraduireOuCle("WinEditeAttention2");
  // No to the warning skips that teacher; the other is put.
  affichages.Choisies = {{double_, 1}, {Ecole.Professeurs[0], 1}};
  messages->Reponses = {mrNo};
  ChoisirRessourcesFicheCours(gestes, ListeFicheProfesseurs + 1, 0, DrapeauAjoutFiche);
  ASSERT_EQ(messages->Messages.size(), 1u);
  EXPECT_EQ(messages->Messages[0].Texte, attention);
  ASSERT_EQ(lignes.Entrees.size(), 1u);
  EXPECT_EQ(lignes.Entrees[0].Ressource, Ecole.Professeurs[0]);
  // Yes puts it.
  affichages.Choisies = {{double_, 1}};
  messages->Reponses = {mrYes};
  messages->Messages.clear();
  ChoisirRessourcesFicheCours(gestes, ListeFicheProfesseurs + 1, 0, DrapeauAjoutFiche);
  EXPECT_EQ(messages->Messages.size(), 1u);
  EXPECT_EQ(lignes.Entrees.size(), 2u);
  // A class part comes with its class; replacing it takes both off and puts the other part and
  // its class.
  affichages.Choisies = {{Ecole.Parties[0], 1}};
  ChoisirRessourcesFicheCours(gestes, ListeFichePartiesDeClasse + 1, 0, DrapeauAjoutFiche);
  // The class expected beside a part is asked of the base's class service, so the test does not
  // rely on how the school was numbered.
  IRessourcesClasses* classes = RessourcesClasses(Base);
  ASSERT_NE(classes, nullptr);
  const std::uint32_t classe = classes->ClasseDePartie(Ecole.Parties[0]);
  // Counts the matching entries, so an entry put twice gives 2 and fails where a mere presence
  // test would pass.
  const auto dans = [&](std::uint8_t liste, std::uint32_t r) {
    return std::count_if(lignes.Entrees.begin(), lignes.Entrees.end(),
                         [&](const TEntreeFicheCours& e) { return e.Liste == liste && e.Ressource == r; });
  };
  EXPECT_EQ(dans(ListeFichePartiesDeClasse, Ecole.Parties[0]), 1);
  EXPECT_EQ(dans(ListeFicheClasses, classe), 1);
  const std::uint32_t autre = Ecole.Parties[2];
  const std::uint32_t autreClasse = classes->ClasseDePartie(autre);
  // The two parts must belong to different classes. With a shared class, the checks that one class
  // is gone and the other present would contradict each other.
  ASSERT_NE(autreClasse, classe);
  affichages.Choisies = {{autre, 1}};
  // Row 1 without the add flag replaces the first part listed, where the earlier call on row 0
  // with the flag added one.
  ChoisirRessourcesFicheCours(gestes, ListeFichePartiesDeClasse + 1, 1, 0);
  EXPECT_EQ(dans(ListeFichePartiesDeClasse, Ecole.Parties[0]), 0);
  EXPECT_EQ(dans(ListeFicheClasses, classe), 0);
  EXPECT_EQ(dans(ListeFichePartiesDeClasse, autre), 1);
  EXPECT_EQ(dans(ListeFicheClasses, autreClasse), 1);
  // Taking the part off the sheet takes its class too.
  EXPECT_TRUE(RetirerElementFicheCours(lignes, ListeFichePartiesDeClasse, autre, 0));
  EXPECT_EQ(dans(ListeFicheClasses, autreClasse), 0);
  // The two teachers put at the start are what remains, so the part and its class left without
  // touching other lists.
  EXPECT_EQ(lignes.Entrees.size(), 2u);
}

// An occupation check is expected according to the room, not the number of courses: the sheet
// holds one course throughout, and the counter goes from 0 to 1 to 2.
TEST_F(EditionRessourcesFiche, ARoomOfARoomGroupIsCheckedForOccupationEvenOnOneCourse) {
  const std::uint32_t cours = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {});
  DansFiche({cours});
  // A room alone, taking one course at once, is not checked on a single course.
  EXPECT_EQ(ModifierRessourceCours(GenreSalle, 0, {Ecole.Salles[0]}), std::vector<std::uint32_t>{cours});
  EXPECT_EQ(affichages.Occupations, 0);
  // A room of a room group is, and a busy one is refused.
  const TypeSalle defaut = TAccesSalles::InitialiserArticle(Base);
  TypeSalle groupe;
  // The group's record starts from zeros and takes only the site and SalleGEP values from the
  // default room, along with its own two occurrences and name.
  essai::detail::ecoleOrdresZero(groupe);
  groupe.NombreDOccurences = 2;
  groupe.Site = defaut.Site;
  groupe.SalleGEP = defaut.SalleGEP;
  EcrireTexteCourt(&groupe.Nom, LongueurNomSalle, "GS");
  const std::uint32_t gs = essai::detail::ecoleOrdresCreer(Base, "SALLE", "TOrdreCreerSalleSurModele", groupe, Ecole);
  ASSERT_NE(gs, 0u) << Ecole.Erreur;
  TypeRelationSalles r;
  essai::detail::ecoleOrdresZero(r);
  r.NumeroGroupe = gs;
  // This relation makes Salles[1] a member of the group. Salles[0], already put on the course
  // without a check, stays outside it.
  r.NumeroSalle = Ecole.Salles[1];
  r.Priorite = 1;
  ASSERT_NE(essai::detail::ecoleOrdresCreer(Base, "RELATIONSALLES", "TOrdreCreerRelationSallesSurModele", r, Ecole), 0u)
      << Ecole.Erreur;
  // One cause is enough to refuse the room. The check is still counted, so the next assertion can
  // tell a refusal after the check from one made before it.
  affichages.Causes = std::uint64_t{1} << 7;
  EXPECT_TRUE(ModifierRessourceCours(GenreSalle, 0, {Ecole.Salles[1]}).empty());
  EXPECT_EQ(affichages.Occupations, 1);
  EXPECT_EQ(Ressources(cours, GenreSalle), std::vector<std::uint32_t>{Ecole.Salles[0]});
  // The causes of the course's own place and of its closed weeks do not stop it.
  affichages.Causes = (std::uint64_t{1} << 2) | (std::uint64_t{1} << 52);
  DansFiche({cours});  // the sheet keeps only the courses changed
  EXPECT_EQ(ModifierRessourceCours(GenreSalle, 0, {Ecole.Salles[1]}), std::vector<std::uint32_t>{cours});
  EXPECT_EQ(affichages.Occupations, 2);
  // The room was added with no replacement named, so it joins Salles[0] instead of taking its
  // place.
  EXPECT_EQ(Ressources(cours, GenreSalle).size(), 2u);
}

TEST(GestesFicheRestreinte, OnlyRoomsAddedAndTheSubjectATeacherOrARoomReplaced) {
  // The loop relies on the list numbers running without gaps from subjects to rooms. For teachers
  // adding is refused and replacing allowed; for groups both are refused; for rooms both are
  // allowed.
  for (std::uint8_t liste = ListeFicheMatieres; liste <= ListeFicheSalles; ++liste) {
    // The list is converted to int for the failure text because a byte would be printed as a
    // character.
    EXPECT_EQ(GestePermisFicheRestreinte(liste, true), liste == ListeFicheSalles) << int(liste);
    EXPECT_EQ(GestePermisFicheRestreinte(liste, false),
              liste == ListeFicheMatieres || liste == ListeFicheProfesseurs || liste == ListeFicheSalles)
        << int(liste);
  }
}

}  // namespace
}  // namespace brevanor::test

