// The student list's contents on a school built by the product's orders (two classes of two parts
// each, a group of both classes and a group of one class and one part of the other), its students
// made and linked by their orders: the filter and the marks it writes, its forgetting causes,
// the rows and the answers of the list windows, the cell texts of a leaver (the context's clock
// giving today), the name formats and the type-ahead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/reference/classparts/Groupes.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/MarquesExtraction.h"
#include "platform/Dates.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ListeElevesRessources.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor::test {
namespace {

using Numeros = std::vector<std::uint32_t>;

// Stands in for the window around the list. What the list code sends is stored or counted, and
// each question is answered from a public field the test sets beforehand. Genre and Choix start at
// 99, so a value never sent shows up as 99 and not as a plausible zero.
class TlerServicesEssai : public IServicesListeElevesRessources {
 public:
  void DefinirGenreFiltreEleves(std::uint8_t genre) override { Genre = genre; }
  void DefinirChoixFiltreEleves(std::int32_t choix) override { Choix = choix; }
  void ActualiserListeEleves() override { ++Actualisations; }
  void SignalerModification() override { ++Signalements; }
  std::vector<std::uint32_t> SelectionAffichageEleves() override { return Selection; }
  bool ResponsablesRencontresSeparement(std::uint32_t) override { return Separement; }
  std::uint8_t ResponsableEnRencontre(std::uint32_t) override { return EnRencontre; }
  bool AffichageRencontresParEleve() override { return ParEleve; }
  bool ResponsablesConcernesMemesEnfants(std::uint32_t) override { return MemesEnfants; }
  bool Separement = false, ParEleve = false, MemesEnfants = true;
  std::uint8_t EnRencontre = 0;
  std::uint8_t Genre = 99;
  std::int32_t Choix = 99;
  int Actualisations = 0, Signalements = 0;
  std::vector<std::uint32_t> Selection;
};

// Each test gets its own base with classes A and B and five students: Martin, Bernard and Durand
// in A, Petit in B, Seul in no class. Martin is also in the first part of A. The tests' expected
// sets all follow from these links, so changing one here changes the answers throughout.
class ListeElevesRessourcesEssai : public ::testing::Test {
 protected:
  // The asserts stop the setup at the first fatal failure, and gtest then skips the test body, so
  // no test runs with a null Contenu. TearDown still runs and copes with that null pointer.
  void SetUp() override {
    // The process number and the test name are both in the folder name, so tests run side by side
    // in several processes do not open each other's base.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-lerliste-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    // The clock answers noon of the chosen day, not midnight. A leaving date equal to Aujourdhui
    // is thus smaller than the clock's value, yet the leaver test expects it not to count as past:
    // only the day part may be compared.
    Contexte.DefinirHorloge([this] { return Aujourdhui + 0.5; });
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "eleves.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(4, 1, 2, 2, 2);
    d.Groupes = 1;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    ASSERT_EQ(Ecole.Classes.size(), 2u);
    A = Ecole.Classes[0];
    B = Ecole.Classes[1];
    // A part that is not in A is taken to be in B, which holds only because exactly two classes
    // were asserted just before.
    for (std::uint32_t p : Ecole.Parties) (TAccesPartiesDeClasse::GetClasse(Base, p) == A ? PartiesA : PartiesB).push_back(p);
    ASSERT_EQ(PartiesA.size(), 2u);
    // The students are made in an order that is not alphabetical, so a result in name order
    // (Bernard, Durand, Martin, Petit, Seul) cannot come from creation order by luck.
    Martin = Eleve("Martin", "Luc", A);
    Bernard = Eleve("Bernard", "Eva", A);
    Durand = Eleve("Durand", "Zoé", A);
    Petit = Eleve("Petit", "Ana", B);
    // Class 0 means no link at all; Seul is the one student the "without" filters must find.
    Seul = Eleve("Seul", "Noé", 0);
    // The last argument gives the kind of the resource number: 2 goes with a class, 3 with a part.
    // The two kinds are passed the same way to the group components below.
    Lier(Martin, PartiesA[0], 3);
    // A second group: class B and the first part of A.
    ASSERT_EQ(Ecole.Groupes.size(), 1u);
    // Mixte is the only group the school was built with, and it is checked here to hold class A.
    // The group test changes its components itself; the other tests use it as built.
    Mixte = Ecole.Groupes[0];
    ASSERT_TRUE(TRelationGroupeComposante::EstComposanteDeGroupe(Base, Mixte, 2, A));
    Contenu = std::make_unique<TContenuListeElevesRessources>(Base, &Services);
  }
  // The contents object was given Base and Services, so it goes first, then the folder. Contexte
  // is a member and is destroyed later, with the fixture.
  void TearDown() override {
    Contenu.reset();
    std::filesystem::remove_all(Dossier);
  }
  // Starts from a blank record, fills the two names and runs the creation order. The order leaves
  // the student table's cursor on the new record, which is how the number is found.
  std::uint32_t Eleve(const char* nom, const char* prenom, std::uint32_t classe) {
    TypeEleve e = TEleve::Vierge(Base);
    EcrireTexteCourt(&e.Nom, 25, nom);
    EcrireTexteCourt(&e.Prenom, 25, prenom);
    TResultatParCode* r = nullptr;
    // The message is read from r while it is still alive; r is released on the next line, and it
    // may be null when the order had nothing to report.
    EXPECT_TRUE(TEleve::CreerSurModele(Base, e, &r)) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    // Read straight after the creation, before Lier runs another order.
    const std::uint32_t n = TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
    if (classe != 0) Lier(n, classe, 2);
    return n;
  }
  // Takes the student first and the resource second, while the order it calls wants the resource
  // first. Both are plain 32-bit numbers, so the compiler would not notice a swap.
  void Lier(std::uint32_t eleve, std::uint32_t ressource, std::uint8_t genre) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerRelationRessourceEleve(Base, ressource, eleve, genre, &r)) << (r != nullptr ? r->Message() : "");
    Liberer(r);
  }
  // Reads the marks from the records in the base, not from Contenu, so it shows what was really
  // written. As a set, it compares without regard to order; a record that cannot be read is left
  // out.
  std::set<std::uint32_t> Extraits() {
    std::set<std::uint32_t> s;
    for (std::uint32_t e : TousLesEleves(Base))
      if (TypeEleve a; TEleve::LireArticle(Base, e, a) && a.EstExtrait != 0) s.insert(e);
    return s;
  }
  // Building the item texts also fills Contenu->RessourcesFiltre with the resources of the chosen
  // kind, which is why it is called here although its texts are dropped. The filter is applied
  // after that.
  void Filtrer(std::uint8_t genre, std::int32_t choix) {
    Contenu->Filtre = {genre, choix};
    (void)TextesRessourcesFiltreEleves(*Contenu);
    AppliquerFiltreEleves(*Contenu);
  }
  // Number of the record under the student table's cursor; several functions under test answer by
  // moving that cursor.
  std::uint32_t Courant() { return TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur()); }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  // A fixed day, 10 March 2026, so the results do not depend on the day the tests are run.
  double Aujourdhui = platform::EncoderDate(2026, 3, 10);
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TlerServicesEssai Services;
  std::unique_ptr<TContenuListeElevesRessources> Contenu;
  std::uint32_t A = 0, B = 0, Martin = 0, Bernard = 0, Durand = 0, Petit = 0, Seul = 0, Mixte = 0;
  std::vector<std::uint32_t> PartiesA, PartiesB;
};

TEST_F(ListeElevesRessourcesEssai, LeFiltreDesClassesReecritLesMarques) {
  const std::set<std::uint32_t> tous{Martin, Bernard, Durand, Petit, Seul};
  // All marks are cleared first, so that filtering on everyone has to turn on five of them.
  DefinirExtractionTousLesEleves(Base, false);
  Filtrer(FiltreElevesClasses, ChoixFiltreTous);
  EXPECT_EQ(Extraits(), tous);  // the student without a class too
  // One signal for each of the five marks that went from off to on.
  EXPECT_EQ(Services.Signalements, 5);
  (void)SetExtraitEleve(Base, Petit, false);
  // Petit has just been unmarked by hand: if the "none" choice rewrote the marks as "all" does,
  // Petit would come back.
  Filtrer(FiltreElevesClasses, ChoixFiltreAucun);
  EXPECT_EQ(Extraits(), (std::set<std::uint32_t>{Martin, Bernard, Durand, Seul}));  // no mark changed
  // This filter both sets and clears: the marks of Martin, Bernard and Durand from the step before
  // must go.
  Filtrer(FiltreElevesClasses, ChoixFiltreSans);
  EXPECT_EQ(Extraits(), (std::set<std::uint32_t>{Seul}));
  Filtrer(FiltreElevesClasses, ChoixFiltreAvec);
  EXPECT_EQ(Extraits(), (std::set<std::uint32_t>{Martin, Bernard, Durand, Petit}));
  // Items from 3 on: the classes in name order.
  Contenu->Filtre = {FiltreElevesClasses, ChoixFiltreAucun};
  const std::vector<std::string> items = TextesRessourcesFiltreEleves(*Contenu);
  // Three fixed entries, then one for each of the two classes. Item 3 + i therefore goes with
  // RessourcesFiltre[i].
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0], TraduireOuCle("WinAffEleveTousLesEleves"));
  EXPECT_EQ(items[2], TraduireOuCle("WinAffEleveLesElevesSansClasses"));
  EXPECT_EQ(items[3], TraduireOuCle("WinAffEleveElevesDe") + " " + TAccesClasses::GetNom(Base, Contenu->RessourcesFiltre[0]));
  // The classes are listed by name, so B's place is looked up and not assumed to be the second.
  const std::size_t rangB = Contenu->RessourcesFiltre[0] == B ? 0 : 1;
  ChoisirRessourceFiltreEleves(*Contenu, ChoixFiltrePremiereRessource + static_cast<std::int32_t>(rangB));
  EXPECT_EQ(Extraits(), (std::set<std::uint32_t>{Petit}));
  // The choice is also passed on to the services, with the same offset as the one given.
  EXPECT_EQ(Services.Choix, ChoixFiltrePremiereRessource + static_cast<std::int32_t>(rangB));
}

TEST_F(ListeElevesRessourcesEssai, UnGroupePrendLesElevesDeSesComposantesClassesEtParties) {
  // A group made of class B and the first part of A: Petit, and Martin through his part.
  ASSERT_TRUE(TRelationGroupeComposante::EstComposanteDeGroupe(Base, Mixte, 2, B));
  // The group was built from both classes. The part is added before class A is taken out, so the
  // group is left with B and this part.
  ASSERT_TRUE(CreerComposanteDeGroupe(Base, Mixte, PartiesA[0], 3, nullptr));
  // Class A out of the group: only the part of A brings students of A.
  ASSERT_TRUE(TRelationGroupeComposante::ChercherRelationGroupeComposante(Base, Mixte, A, 2));
  // Deletes the relation under the cursor, which the search on the line above has just placed on
  // class A. Nothing that moves that cursor may come between the two.
  ASSERT_TRUE(SupprimerRelationGroupeComposanteCourante(Base, true, nullptr));
  const std::uint32_t groupe = Mixte;
  Contenu->Filtre = {FiltreElevesGroupes, ChoixFiltreAucun};
  (void)TextesRessourcesFiltreEleves(*Contenu);
  ASSERT_EQ(Contenu->RessourcesFiltre, (Numeros{groupe}));
  ChoisirRessourceFiltreEleves(*Contenu, ChoixFiltrePremiereRessource);
  // Bernard and Durand belong to A but not to the part, so they are no longer reached; Martin is,
  // through his link to the part.
  EXPECT_EQ(Extraits(), (std::set<std::uint32_t>{Petit, Martin}));
  // With a group: Petit (class B) and Martin (part of A); Bernard, Durand and Seul have none.
  Filtrer(FiltreElevesGroupes, ChoixFiltreAvec);
  EXPECT_EQ(Extraits(), (std::set<std::uint32_t>{Petit, Martin}));
  Filtrer(FiltreElevesGroupes, ChoixFiltreSans);
  EXPECT_EQ(Extraits(), (std::set<std::uint32_t>{Bernard, Durand, Seul}));
}

// Runs each filter against a cause and checks whether it survives. Forgetting must reset the genre
// and the choice, tell the services and refresh the list once; keeping must leave all of this
// alone.
TEST_F(ListeElevesRessourcesEssai, LeFiltreSOublieSelonSaCause) {
  struct Cas {
    std::uint8_t Genre;
    std::int32_t Choix;
    std::uint8_t Cause;
    bool Oublie;
  };
  // After a creation, the class filters on everyone and on students without a class stay, while
  // "with" or one chosen class (4) goes. After a change of class, "all" and "with" stay for
  // classes, and "without" goes, as do the group and level filters listed. A manual extraction
  // drops even the "all" choice.
  const Cas cas[] = {
      {FiltreElevesClasses, ChoixFiltreTous, OubliFiltreCreation, false},
      {FiltreElevesClasses, ChoixFiltreSans, OubliFiltreCreation, false},
      {FiltreElevesClasses, ChoixFiltreAvec, OubliFiltreCreation, true},
      {FiltreElevesClasses, 4, OubliFiltreCreation, true},
      {FiltreElevesClasses, ChoixFiltreTous, OubliFiltreChangementClasse, false},
      {FiltreElevesClasses, ChoixFiltreAvec, OubliFiltreChangementClasse, false},
      {FiltreElevesClasses, ChoixFiltreSans, OubliFiltreChangementClasse, true},
      {FiltreElevesGroupes, ChoixFiltreTous, OubliFiltreChangementClasse, true},
      {FiltreElevesNiveaux, ChoixFiltreAvec, OubliFiltreChangementClasse, true},
      {FiltreElevesGroupes, ChoixFiltreTous, OubliFiltreExtraction, true},
  };
  for (const Cas& c : cas) {
    Contenu->Filtre = {c.Genre, c.Choix};
    // The services object is shared by all the cases, so its counter starts again from zero for
    // each one.
    Services.Actualisations = 0;
    // The genre and the cause are bytes, which a stream would print as characters; int makes them
    // readable numbers in a failure message.
    EXPECT_EQ(OublierFiltreEleves(*Contenu, c.Cause), c.Oublie) << int(c.Genre) << " " << c.Choix << " " << int(c.Cause);
    if (c.Oublie) {
      EXPECT_EQ(Contenu->Filtre.Genre, FiltreElevesAucun);
      EXPECT_EQ(Contenu->Filtre.Choix, ChoixFiltreAucun);
      EXPECT_EQ(Services.Choix, ChoixFiltreAucun);
      EXPECT_EQ(Services.Actualisations, 1);
    } else {
      EXPECT_EQ(Contenu->Filtre.Choix, c.Choix);
      EXPECT_EQ(Services.Actualisations, 0);
    }
  }
  // A manual extraction of the selection forgets it too.
  Contenu->Filtre = {FiltreElevesClasses, ChoixFiltreTous};
  Services.Selection = {Petit, Seul};
  // The marks end up as exactly the selection, and the filter that no longer describes them is
  // reset.
  ExtraireEleves(*Contenu, ExtraireSelectionEleves);
  EXPECT_EQ(Extraits(), (std::set<std::uint32_t>{Petit, Seul}));
  EXPECT_EQ(Contenu->Filtre.Choix, ChoixFiltreAucun);
}

TEST_F(ListeElevesRessourcesEssai, LesLignesSontLesElevesExtraitsTriesEtLesReponsesDeLaFenetre) {
  DefinirExtractionTousLesEleves(Base, true);
  (void)SetExtraitEleve(Base, Petit, false);
  // Filling takes the marked students only, and sorting is a separate step with its own settings.
  // Petit was unmarked just before and so gets no row.
  RemplirListeEleves(*Contenu, false);
  TReglagesListes reglages;
  TrierListeElevesRessources(*Contenu, reglages);
  EXPECT_EQ(ElevesAffiches(*Contenu), (Numeros{Bernard, Durand, Martin, Seul}));
  // Positions count from 1, which leaves 0 free to mean "no row": Martin is third by name, Petit
  // is not listed.
  EXPECT_EQ(Contenu->PositionDEleve(Martin), 3u);
  EXPECT_EQ(Contenu->PositionDEleve(Petit), 0u);
  // Sorted on the class, then the name: Seul (no class) last.
  reglages.CritereTriEleves1 = coleleves::Classe;
  reglages.CritereTriEleves2 = coleleves::Nom;
  TrierListeElevesRessources(*Contenu, reglages);
  EXPECT_EQ(ElevesAffiches(*Contenu).back(), Seul);
  // Given in descending order on purpose, to tell the order of the positions from the order of the
  // answer.
  const std::uint32_t positions[] = {3, 1};
  const Numeros tous{Contenu->EleveALaPosition(1), Contenu->EleveALaPosition(3)};
  // With true, the students of all the positions come back by ascending number, whatever the order
  // of the positions. With false, only the one at the first position given comes back, here
  // position 3.
  EXPECT_EQ(ElementsSelectionnesEleves(*Contenu, positions, true), (Numeros{std::min(tous[0], tous[1]), std::max(tous[0], tous[1])}));
  EXPECT_EQ(ElementsSelectionnesEleves(*Contenu, positions, false), (Numeros{Contenu->EleveALaPosition(3)}));
  // The total counts the five students of the base, the listed count the four rows; the 2 passed
  // in comes back as the number selected.
  const TComptesListeEleves c = CompteursEleves(*Contenu, 2);
  EXPECT_EQ(c.Total, 5u);
  EXPECT_EQ(c.Listes, 4u);
  EXPECT_EQ(c.Selectionnes, 2u);
  // A student with a row; one without answers false and zeros but becomes current.
  std::uint32_t n1 = 9, n2 = 9;
  // Starting at 9 makes it visible that the call on a student without a row really writes zeros.
  std::uint8_t g1 = 9, g2 = 9;
  EXPECT_TRUE(RessourceDeLigneEleve(*Contenu, Martin, n1, g1, n2, g2));
  EXPECT_EQ(n1, Martin);
  EXPECT_EQ(n2, Martin);
  EXPECT_EQ(Courant(), Martin);
  EXPECT_FALSE(RessourceDeLigneEleve(*Contenu, Petit, n1, g1, n2, g2));
  EXPECT_EQ(n1 + n2 + g1 + g2, 0u);
  EXPECT_EQ(Courant(), Petit);
  EXPECT_EQ(ElementDeRessourceEleve(Petit, Petit), Petit);
  EXPECT_EQ(ElementDeRessourceEleve(Petit, 0), 0u);
  // Without a row table, the display's selection.
  Contenu->Vider();
  Services.Selection = {Seul, Bernard};
  // The row positions no longer play a part here; the answer is still sorted by student number.
  EXPECT_EQ(ElementsSelectionnesEleves(*Contenu, positions, true), (Numeros{std::min(Seul, Bernard), std::max(Seul, Bernard)}));
}

TEST_F(ListeElevesRessourcesEssai, LesSourcesDesImpressionsEtLesElevesSelectionnes) {
  DefinirExtractionTousLesEleves(Base, false);
  for (std::uint32_t e : {Petit, Bernard}) (void)SetExtraitEleve(Base, e, true);
  // Source 2 gives the marked students by name: Petit was marked first, yet Bernard comes first.
  // Source 1 gives everyone by name, marked or not, and source 0 the selection in its own order.
  EXPECT_EQ(ElevesSourceListe(*Contenu, 2), (Numeros{Bernard, Petit}));  // the extraction index: names
  EXPECT_EQ(ElevesSourceListe(*Contenu, 1), (Numeros{Bernard, Durand, Martin, Petit, Seul}));
  Services.Selection = {Seul, 9999, Durand};
  EXPECT_EQ(ElevesSourceListe(*Contenu, 0), (Numeros{Seul, Durand}));  // a gone element skipped
  // This one follows the selection's own order, unlike the ranked move below, which goes by name.
  EXPECT_EQ(PremierEleveSelectionne(*Contenu), Seul);
  // The selected students in name order: Durand, then Seul.
  ASSERT_TRUE(AllerAEleveSelectionne(*Contenu, 2));
  // Rank 2 is asked for before rank 1, so each call must find its student without relying on the
  // one before.
  EXPECT_EQ(Courant(), Seul);
  ASSERT_TRUE(AllerAEleveSelectionne(*Contenu, 1));
  EXPECT_EQ(Courant(), Durand);
  // Ranks start at 1 and the number 9999 matches no student, so the selection has only two ranks
  // and a third is refused.
  EXPECT_FALSE(AllerAEleveSelectionne(*Contenu, 3));
  // The selection's marks set by hand, the change signalled.
  Services.Signalements = 0;
  DefinirExtractionSelectionEleves(*Contenu, true);
  // The selected students are added to those already marked: Bernard and Petit stay. The change is
  // signalled once for the whole selection, not once per student as the filter does.
  EXPECT_EQ(Extraits(), (std::set<std::uint32_t>{Bernard, Petit, Seul, Durand}));
  EXPECT_EQ(Services.Signalements, 1);
}

TEST_F(ListeElevesRessourcesEssai, LeResponsableMontreAuxRencontres) {
  DefinirExtractionTousLesEleves(Base, true);
  RemplirListeEleves(*Contenu, false);
  // Several selected: both; met separately, the one in a meeting of the series.
  Contenu->ResponsableAffiche = 1;
  // The last argument is the number of students selected. More than one gives 3, both guardians,
  // whatever was shown before.
  CalculerResponsableAfficheEleve(*Contenu, Martin, 2);
  EXPECT_EQ(Contenu->ResponsableAffiche, 3);
  Services.Separement = true;
  Services.EnRencontre = 2;
  CalculerResponsableAfficheEleve(*Contenu, Martin, 1);
  // With one student selected and separate meetings, the guardian that the services report in a
  // meeting wins over the 3 left by the step before.
  EXPECT_EQ(Contenu->ResponsableAffiche, 2);
  // None in a meeting and Martin has no second guardian: the first.
  Services.EnRencontre = 0;
  CalculerResponsableAfficheEleve(*Contenu, Martin, 1);
  EXPECT_EQ(Contenu->ResponsableAffiche, 1);
  // Not met separately, in the meetings by student for other children: the first.
  Services.Separement = false;
  Services.ParEleve = true;
  Services.MemesEnfants = false;
  // Set to 2 first, so that going back to 1 is a visible change.
  Contenu->ResponsableAffiche = 2;
  CalculerResponsableAfficheEleve(*Contenu, Martin, 1);
  EXPECT_EQ(Contenu->ResponsableAffiche, 1);
  // A student without a row changes nothing.
  (void)SetExtraitEleve(Base, Petit, false);
  RemplirListeEleves(*Contenu, false);
  Contenu->ResponsableAffiche = 2;
  // A count of 3 would call for both guardians, as it did for Martin, but Petit has lost his row
  // on the refill and the value stays at 2.
  CalculerResponsableAfficheEleve(*Contenu, Petit, 3);
  EXPECT_EQ(Contenu->ResponsableAffiche, 2);
}

TEST_F(ListeElevesRessourcesEssai, UnSortantDAvantAujourdhuiSeSignaleParSonNom) {
  struct Cas {
    double Sortie;
    bool Sorti;
  };
  // Leaving on 9 March counts as gone; the 10th, which is today, and the 13th do not, and 0 stands
  // for no leaving date.
  for (const Cas c : {Cas{Aujourdhui - 1, true}, Cas{Aujourdhui, false}, Cas{Aujourdhui + 3, false}, Cas{0, false}}) {
    TNetGenre* t = TEleve::Table(Base);
    // The leaving date is written to the current record, so the cursor is put back on Durand in
    // each round, after calls that may have moved it.
    ASSERT_TRUE(t->AllerA(Durand));
    ASSERT_TRUE(TEleve::ModifierDateSortieEtablissement(Base, c.Sortie));
    EXPECT_EQ(EleveSortiEtablissement(Base, Durand), c.Sorti) << c.Sortie;
    const std::string nom = TexteBulleEleve(*Contenu, coleleves::Nom, Durand);
    if (c.Sorti)
      EXPECT_EQ(nom, Formater(TraduireOuCle("WinAffEleveEleveSortieEtabDepuis"),
                              {eleve::Texte(Base, Durand, eleve::TexteEleve::DateSortieEtablissement)}));
    else
      EXPECT_EQ(nom, "Durand");
  }
  // The last case set the date to 0, so Durand is again an ordinary student for the checks that
  // follow.
  EXPECT_EQ(TexteBulleEleve(*Contenu, coleleves::Classe, Durand), TAccesClasses::GetNom(Base, A));
  EXPECT_EQ(TexteBulleEleve(*Contenu, coleleves::Classe, Seul), "");
  // Durand has no link to the group itself: its name is reached through class A, one of its
  // components.
  EXPECT_EQ(TexteBulleEleve(*Contenu, coleleves::Groupes, Durand), TAccesGroupes::GetNom(Base, Mixte));
  EXPECT_TRUE(EleveAvecRessource(Base, Durand));
  EXPECT_FALSE(EleveAvecRessource(Base, Seul));
}

TEST(NomsPrenomsEleves, SeulesLesLettresAZChangent) {
  struct Cas {
    const char *Nom, *Prenom, *Abrege, *Complet;
  };
  // The short form cuts the first name at a space, but not at one within the first three
  // characters: "jo anne" stays whole. A letter after a hyphen is capitalised in both forms, a
  // letter after a space only in the full one. In "éLODIE" the é is kept and counts as the first
  // letter, so the l becomes small. An empty first name leaves no trailing space.
  const Cas cas[] = {
      {"Martin", "JEAN-LUC MARIE", "MARTIN Jean-Luc", "MARTIN Jean-Luc Marie"},
      {"Martin", "jo anne", "MARTIN Jo anne", "MARTIN Jo Anne"},  // a space within the first three characters
      {"d'Aubé", "éLODIE", "D'AUBé élodie", "D'AUBé élodie"},     // accented letters unchanged
      {"Nguyen", "", "NGUYEN", "NGUYEN"},
      {"Lou", "ÉVA-ÈVE", "LOU Éva-Ève", "LOU Éva-Ève"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(NomPrenomAbrege(c.Nom, c.Prenom), c.Abrege) << c.Prenom;
    EXPECT_EQ(NomPrenomComplet(c.Nom, c.Prenom), c.Complet) << c.Prenom;
  }
}

TEST_F(ListeElevesRessourcesEssai, LaRechercheSuitLIndexDesExtraits) {
  DefinirExtractionTousLesEleves(Base, false);
  for (std::uint32_t e : {Bernard, Durand, Martin}) (void)SetExtraitEleve(Base, e, true);
  struct Cas {
    std::string Texte;
    std::uint32_t Attendu;
  };
  // The search ignores case and stops at the first marked name at or after the text: "C" falls
  // between Bernard and Durand and gives Durand. Past the last marked name, "Mb" and "Z" land on
  // Petit, first by name of the unmarked students. The long text sorts before Bernard.
  const Cas cas[] = {{"du", Durand}, {"C", Durand}, {"Ma", Martin}, {"Mb", Petit}, {"Z", Petit}, {"", Bernard},
                     // past 25 characters the text is cut, here inside no character
                     {std::string(24, 'a') + "éz", Bernard}};
  for (const Cas& c : cas) {
    EXPECT_EQ(ChercherEleveExtrait(Base, c.Texte), 1u);
    EXPECT_EQ(Courant(), c.Attendu) << c.Texte;
  }
  // Every student extracted and none at or after the text: the last one.
  DefinirExtractionTousLesEleves(Base, true);
  (void)ChercherEleveExtrait(Base, "zzz");
  EXPECT_EQ(Courant(), Seul);
}

TEST(ColonnesOptionsEleves, LAffichageDesElevesOffreLaColonneDesOptionsLesAutresLeDetail) {
  TCatalogueListes catalogue;
  // Both lists receive the same six columns, so a difference between them later can only come from
  // the adjustment.
  for (const std::uint8_t liste : {std::uint8_t{10}, std::uint8_t{11}})
    for (const char* id : {"ColEleveOptions", "ColEleveOption1", "ColEleveOption2", "ColEleveOption3",
                           "ColEleveAutresOptions", "ColEleveNom"}) {
      TLigneCatalogueColonne l;
      l.Genre = 4;
      l.NumeroListe = liste;
      l.Identifiant = id;
      ASSERT_TRUE(catalogue.Ajouter(l));
    }
  // Reads a column's options back from the catalogue. If the column is missing, the check fails
  // and the options of an empty row are returned.
  const auto options = [&](std::uint8_t liste, const char* id) {
    TLigneCatalogueColonne l;
    EXPECT_TRUE(TrouverColonne(catalogue, 4, liste, id, l));
    return l.Options;
  };
  AjusterColonnesOptionsEleves(catalogue, 4, 3);  // another display current
  for (const std::uint8_t liste : {std::uint8_t{10}, std::uint8_t{11}}) {
    // The single options column and the detailed ones exclude each other: when one is offered, the
    // other is not. The name column is not touched.
    EXPECT_EQ(options(liste, "ColEleveOptions") & OptionColonneAffichable, 0);
    EXPECT_EQ(options(liste, "ColEleveOption2"), OptionColonneAffichable | OptionColonneAffichee);
    EXPECT_EQ(options(liste, "ColEleveAutresOptions"), OptionColonneAffichable | OptionColonneAffichee);
    EXPECT_EQ(options(liste, "ColEleveNom"), 0);
  }
  AjusterColonnesOptionsEleves(catalogue, 4, GenreAffichageEleves);
  // With the student display current, the offer is reversed in both lists: one options column is
  // offered, the detail is not.
  EXPECT_EQ(options(10, "ColEleveOptions") & OptionColonneAffichable, OptionColonneAffichable);
  EXPECT_EQ(options(11, "ColEleveOption1") & OptionColonneAffichable, 0);
}

}  // namespace
}  // namespace brevanor::test
