// The student display's contents on a school built by the product's orders (two classes of two
// parts each, one group of both classes), its students made and linked by their orders: the
// rows of a class, a part, a group and several resources; the sort keys (students without a
// birth date last); the option ranks and titles; what a drop on a class part accepts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/reference/Matieres.h"
#include "model/reference/ProceduresMatiere.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "platform/Dates.h"
#include "ui/resources/models/ListeEleves.h"

namespace brevanor::test {
namespace {

using Textes = std::vector<std::string>;

// Options by student and rank.
class TFauxOptionsEleves : public IServicesListeEleves {
 public:
  // Uses find and not the map's brackets, which would insert an empty option on each question;
  // AutresOptions would then join those empty texts too.
  std::string TexteOption(std::uint32_t eleve, std::uint8_t rang) override {
    auto i = Options.find({eleve, rang});
    return i == Options.end() ? std::string() : i->second;
  }
  // The map is ordered by student, then rank, so the texts come out in rank order. With Latin at
  // rank 2 and Chinois at rank 5, and the columns on ranks 1, 5 and 3, the answer is "Latin".
  std::string AutresOptions(std::uint32_t eleve, const std::array<std::uint8_t, 3>& rangs) override {
    std::string t;
    for (const auto& [cle, texte] : Options)
      if (cle.first == eleve && std::find(rangs.begin(), rangs.end(), cle.second) == rangs.end())
        t += (t.empty() ? "" : ", ") + texte;
    return t;
  }
  std::map<std::pair<std::uint32_t, std::uint8_t>, std::string> Options;
};

// Each test gets its own base with Martin, Bernard and Durand in class A and Petit in class B.
// Option texts come from the fake services, so most tests can set them without making subjects in
// the base.
class ListeElevesEssai : public ::testing::Test {
 protected:
  // A fatal failure here keeps gtest from running the test body, so the tests may use Contenu and
  // index PartiesA without checking them again.
  void SetUp() override {
    // Process number and test name keep the bases of tests run at the same time apart.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-listeeleves-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "eleves.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(4, 1, 2, 2, 2);
    d.Groupes = 1;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    ASSERT_EQ(Ecole.Classes.size(), 2u);
    ASSERT_EQ(Ecole.Parties.size(), 4u);
    A = Ecole.Classes[0];
    B = Ecole.Classes[1];
    // The parts of each class, in the order made.
    for (std::uint32_t p : Ecole.Parties) (TAccesPartiesDeClasse::GetClasse(Base, p) == A ? PartiesA : PartiesB).push_back(p);
    ASSERT_EQ(PartiesA.size(), 2u);
    Martin = Eleve("Martin", "Luc", platform::EncoderDate(2010, 5, 3), A);
    // A birth date of 0 means none; Bernard is the student who has to sort last by date.
    Bernard = Eleve("Bernard", "Eva", 0, A);
    Durand = Eleve("Durand", "Zoé", platform::EncoderDate(2009, 11, 20), A);
    Petit = Eleve("Petit", "Ana", platform::EncoderDate(2011, 1, 8), B);
    // Martin and Durand share the first part of A. Bernard is in no part, which leaves him free to
    // be dropped on the second one.
    Lier(Martin, PartiesA[0], GenreAffPartie);
    Lier(Durand, PartiesA[0], GenreAffPartie);
    Contenu = std::make_unique<TContenuListeEleves>(Base, &Services);
  }
  void TearDown() override {
    Contenu.reset();
    std::filesystem::remove_all(Dossier);
  }
  // Unlike the names, the date is written directly into the blank record. Every student made here
  // is linked to a class, so a valid class number is required.
  std::uint32_t Eleve(const char* nom, const char* prenom, double date, std::uint32_t classe) {
    TypeEleve e = TEleve::Vierge(Base);
    EcrireTexteCourt(&e.Nom, 25, nom);
    EcrireTexteCourt(&e.Prenom, 25, prenom);
    e.Date = date;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(Base, e, &r)) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    // The creation order leaves the cursor on the new student; its number is taken before the link
    // is made.
    const std::uint32_t n = TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
    Lier(n, classe, GenreAffClasse);
    return n;
  }
  // The student comes first here and the resource second, the reverse of the order called below.
  // Nothing but care keeps the two numbers from being swapped.
  void Lier(std::uint32_t eleve, std::uint32_t ressource, std::uint8_t genre) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerRelationRessourceEleve(Base, ressource, eleve, genre, &r)) << (r != nullptr ? r->Message() : "");
    Liberer(r);
  }
  // The rows' names in their sorted order, so one comparison checks both which students are listed
  // and how they are sorted. A number with no identifier in the base shows as "?".
  Textes Noms() {
    Textes t;
    for (std::uint32_t e : Contenu->Contenu.RessourcesTriees()) t.push_back(TEleve::GetIdent(Base, e) != 0 ? Nom(e) : "?");
    return t;
  }
  // Goes through the same row and cell functions as the display, so the expected texts are
  // "surname first name".
  std::string Nom(std::uint32_t e) {
    TLigneColonnesEleves l = Contenu->Genre.LigneColonnes(e);
    return TexteCelluleColonneEleve(l, ColEleveNom);
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  // Declared before Contenu, which is given its address, so it is also destroyed after it.
  TFauxOptionsEleves Services;
  std::unique_ptr<TContenuListeEleves> Contenu;
  std::uint32_t A = 0, B = 0, Martin = 0, Bernard = 0, Durand = 0, Petit = 0;
  std::vector<std::uint32_t> PartiesA, PartiesB;
};

TEST_F(ListeElevesEssai, LesElevesDUneClasseDUnePartieDUnGroupeEtDePlusieursRessources) {
  RemplirListeEleves(*Contenu, {{GenreAffClasse, A}}, ColEleveNom);
  EXPECT_EQ(Noms(), (Textes{"Bernard Eva", "Durand Zoé", "Martin Luc"}));
  RemplirListeEleves(*Contenu, {{GenreAffPartie, PartiesA[0]}}, ColEleveNom);
  EXPECT_EQ(Noms(), (Textes{"Durand Zoé", "Martin Luc"}));
  RemplirListeEleves(*Contenu, {{GenreAffClasse, A}, {GenreAffClasse, B}, {GenreAffPartie, PartiesA[0]}}, ColEleveNom);
  // Martin and Durand are reached twice, through class A and through its first part.
  EXPECT_EQ(Noms(), (Textes{"Bernard Eva", "Durand Zoé", "Martin Luc", "Petit Ana"}));  // each once
  ASSERT_FALSE(Ecole.Groupes.empty());
  RemplirListeEleves(*Contenu, {{GenreAffGroupe, Ecole.Groupes[0]}}, ColEleveNom);
  // A group: the students of its components.
  std::set<std::uint32_t> attendus;
  // The expected students are worked out from the group's component relations and not written
  // down, so this check holds whatever components the school builder gave the group.
  TRelationGroupeComposante::ParcourirComposantesGroupe(Base, Ecole.Groupes[0], [&](std::uint8_t g, std::uint32_t c) {
    for (std::uint32_t e : TRelationRessourceEleve::ElevesDeRessource(Base, g, c)) attendus.insert(e);
    return std::uint32_t{0};
  });
  ASSERT_FALSE(attendus.empty());
  const auto lignes = Contenu->Contenu.RessourcesTriees();
  EXPECT_EQ(std::set<std::uint32_t>(lignes.begin(), lignes.end()), attendus);
  // The sets above would hide a student listed twice; comparing the sizes shows it.
  EXPECT_EQ(lignes.size(), attendus.size());
  // Counts the resources asked for by kind, not their students: two classes, one part, no group.
  const auto n = CompterRessourcesEleves({{GenreAffClasse, A}, {GenreAffClasse, B}, {GenreAffPartie, PartiesA[0]}});
  EXPECT_EQ(n.Classes, 2u);
  EXPECT_EQ(n.Parties, 1u);
  EXPECT_EQ(n.Groupes, 0u);
}

TEST_F(ListeElevesEssai, TrierSurLaDateDeNaissanceMetLesElevesSansDateALaFin) {
  RemplirListeEleves(*Contenu, {{GenreAffClasse, A}, {GenreAffClasse, B}}, ColEleveNaissance);
  // 20 November 2009, 3 May 2010, 8 January 2011, then Bernard, who has no date.
  EXPECT_EQ(Noms(), (Textes{"Durand Zoé", "Martin Luc", "Petit Ana", "Bernard Eva"}));
  TLigneColonnesEleves l = Contenu->Genre.LigneColonnes(Martin);
  // Keys are compared as text, so the date is written year first: "20091120" sorts before
  // "20100503". The cell's day-first text would not sort by time.
  EXPECT_EQ(CleTriEleve(l, ColEleveNaissance), "20100503");
  EXPECT_EQ(TexteCelluleColonneEleve(l, ColEleveNaissance), "03/05/10");
  TLigneColonnesEleves sans = Contenu->Genre.LigneColonnes(Bernard);
  // Letters sort after digits, so this key puts students without a date behind any date.
  EXPECT_EQ(CleTriEleve(sans, ColEleveNaissance), "zzzz");
  EXPECT_EQ(TexteCelluleColonneEleve(sans, ColEleveNaissance), "");
  // The class key is the class text followed by the name; another column sorts on nothing.
  EXPECT_EQ(CleTriEleve(l, ColEleveClasse), TAccesClasses::GetNom(Base, A) + "Martin Luc");
  EXPECT_EQ(CleTriEleve(l, 2), "zzzz");
  // On the class, then the name: the students of B after those of A.
  Contenu->Contenu.SetCritereTri(ColEleveClasse);
  // The last row depends on which class name sorts last: Petit is the only student of B, and
  // Martin the last by name in A. The new criterion takes effect without filling the list again.
  EXPECT_EQ(Noms().back(), TAccesClasses::GetNom(Base, A) < TAccesClasses::GetNom(Base, B) ? "Petit Ana" : "Martin Luc");
}

TEST_F(ListeElevesEssai, LeRang5ChoisiPourLaColonneOption2LaRetitreEtLaRetrie) {
  Services.Options[{Martin, 2}] = "Latin";
  Services.Options[{Martin, 5}] = "Chinois";
  Services.Options[{Durand, 5}] = "Allemand";
  Services.Options[{Durand, 2}] = "Grec";
  RemplirListeEleves(*Contenu, {{GenreAffClasse, A}}, ColEleveOption2);
  // The second option column starts on rank 2, so the texts at rank 5 play no part yet.
  EXPECT_EQ(Noms(), (Textes{"Durand Zoé", "Martin Luc", "Bernard Eva"}));  // Grec, Latin, none
  std::string titre;
  TraduireFormat("FicLstSelectionOption_I", {2}, titre);
  EXPECT_EQ(TitreOptionEleve(Contenu->Genre.Rangs.RangOptionColonne(ColEleveOption2), false), titre);

  // Changing the rank changes the sort keys, so the criterion is set again, though it is the same
  // column, to have the rows sorted on the new texts.
  Contenu->Genre.Rangs.FixerRangOption(ColEleveOption2, 5);
  Contenu->Contenu.SetCritereTri(ColEleveOption2);
  EXPECT_EQ(Noms(), (Textes{"Durand Zoé", "Martin Luc", "Bernard Eva"}));  // Allemand, Chinois, none
  TraduireFormat("FicLstSelectionOption_I", {5}, titre);
  EXPECT_EQ(TitreOptionEleve(Contenu->Genre.Rangs.RangOptionColonne(ColEleveOption2), false), titre);
  // Guards the comparison above: if the translation dropped the number, both titles would still be
  // equal.
  EXPECT_NE(titre.find('5'), std::string::npos);
  TLigneColonnesEleves l = Contenu->Genre.LigneColonnes(Martin);
  EXPECT_EQ(TexteCelluleColonneEleve(l, ColEleveOption2), "Chinois");
  EXPECT_EQ(TexteCelluleColonneEleve(l, ColEleveAutresOptions), "Latin");  // rank 2 no longer shown

  // Ranks only for the option columns, and only 1 to 12.
  TRangsOptions r;
  r.FixerRangOption(ColEleveClasse, 7);
  r.FixerRangOption(ColEleveOption1, 13);
  r.FixerRangOption(ColEleveOption3, 12);
  // The three columns start on ranks 1, 2 and 3. The class column and rank 13 are both ignored, so
  // only the third column changes, to 12.
  EXPECT_EQ(r.Rangs, (std::array<std::uint8_t, 3>{1, 2, 12}));
  // Zero is the answer for a column that has no option rank, here and for column 13 below.
  EXPECT_EQ(r.RangOptionColonne(ColEleveAutresOptions), 0);
  EXPECT_EQ(TRangsOptions::OrdreColonneOptionDeColonne(11), 2);
  EXPECT_EQ(TRangsOptions::OrdreColonneOptionDeColonne(13), 0);
  // One label value carries both the option rank and the shown index; each must come back
  // unchanged, also with the highest rank, 12.
  EXPECT_EQ(RangDEtiquette(EtiquetteRangOption(5, 3)), 5);
  EXPECT_EQ(IndexAfficheDEtiquette(EtiquetteRangOption(12, 3)), 3);
}

// Without services of its own, the list reads the students' options of the current year from
// the base: the code of the subject at a column's rank, the labels of the other ranks in rank
// order; an option of the next year and a rank without option show nothing.
TEST_F(ListeElevesEssai, LesOptionsSontCellesDeLAnneeCouranteDeLaBase) {
  // Makes a subject and returns its number, read from the subject table's cursor after the
  // creation order.
  const auto matiere = [&](const char* code, const char* libelle) {
    TypeMatiere m;
    TMatiere::InitialiserArticle(Base, m);
    EcrireTexteCourt(&m.Code, 6, code);
    EcrireTexteCourt(&m.Libelle, 30, libelle);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerMatiereSurModele(TMatiere::Table(Base), &m, &r)) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    return TypeQo::ArticleCourant(TMatiere::Table(Base)->Curseur());
  };
  // The year is 0 for the current one and 1 for the next; the rank decides which column shows the
  // option.
  const auto option = [&](std::uint32_t m, std::uint32_t eleve, std::int32_t rang, std::uint8_t annee) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerRelationMatiereEleve(Base, m, eleve, rang, annee, 0, &r)) << (r != nullptr ? r->Message() : "");
    Liberer(r);
  };
  option(matiere("LAT", "Latin"), Martin, 1, 0);
  option(matiere("ESP", "Espagnol"), Martin, 4, 0);
  option(matiere("GRE", "Grec"), Martin, 6, 0);
  option(matiere("ALL", "Allemand"), Martin, 2, 1);  // next year

  // Built without services, unlike the fixture's Contenu, so the options are read from the base.
  TContenuListeEleves base(Base);
  TLigneColonnesEleves l = base.Genre.LigneColonnes(Martin);
  EXPECT_EQ(TexteCelluleColonneEleve(l, ColEleveOption1), "LAT");
  // The only option at rank 2 belongs to the next year, so the column stays empty, and Allemand is
  // missing from the other options below as well.
  EXPECT_EQ(TexteCelluleColonneEleve(l, ColEleveOption2), "");
  EXPECT_EQ(TexteCelluleColonneEleve(l, ColEleveAutresOptions), "Espagnol, Grec");
  // Rank 4 moves into the second column: Espagnol leaves the other options and appears there by
  // its code, ESP. The row is then taken afresh so that it follows the new rank.
  base.Genre.Rangs.FixerRangOption(ColEleveOption2, 4);
  l = base.Genre.LigneColonnes(Martin);
  EXPECT_EQ(TexteCelluleColonneEleve(l, ColEleveOption2), "ESP");
  EXPECT_EQ(TexteCelluleColonneEleve(l, ColEleveAutresOptions), "Grec");
  TLigneColonnesEleves sans = base.Genre.LigneColonnes(Petit);
  EXPECT_EQ(TexteCelluleColonneEleve(sans, ColEleveOption1), "");
  EXPECT_EQ(TexteCelluleColonneEleve(sans, ColEleveAutresOptions), "");
}

TEST_F(ListeElevesEssai, UnElevedeLaClasseADeposeSurUnePartieDeBNeChangeRien) {
  // Dropped on a part of B: refused, red ghost, and the drop changes nothing (below).
  EXPECT_FALSE(PartieAccepteEleve(Base, PartiesB[0], Bernard, GenreAffClasse, GenreAffPartie, true));
  // Over a part, the third flag chooses between the refusal and the agreement colour.
  EXPECT_EQ(CouleurFantomeEleve(true, false, false, 0x00FF00), CouleurFantomeRefus);
  // On a part of A, in the class-parts display, with the setting on: accepted, green.
  EXPECT_TRUE(PartieAccepteEleve(Base, PartiesA[1], Bernard, GenreAffClasse, GenreAffPartie, true));
  EXPECT_EQ(CouleurFantomeEleve(true, false, true, 0x00FF00), CouleurFantomeAccord);
  // With the second flag on, the caller's own colour is used. Away from a part, as on the next
  // line, the ghost keeps the agreement colour even though nothing is accepted.
  EXPECT_EQ(CouleurFantomeEleve(true, true, true, 0x123456), 0x123456u);
  EXPECT_EQ(CouleurFantomeEleve(false, false, false, 0x123456), CouleurFantomeAccord);
  // Not in the class-parts display, setting off, a part shown: never accepted.
  EXPECT_FALSE(PartieAccepteEleve(Base, PartiesA[1], Bernard, GenreAffClasse, GenreAffClasse, true));
  // Each of these three refusals changes a single argument of the accepted call above: the
  // display, the setting, then the kind of the resource shown.
  EXPECT_FALSE(PartieAccepteEleve(Base, PartiesA[1], Bernard, GenreAffClasse, GenreAffPartie, false));
  EXPECT_FALSE(PartieAccepteEleve(Base, PartiesA[1], Bernard, GenreAffPartie, GenreAffPartie, true));

  // Over a part, only the acceptance matters: add or do nothing. Elsewhere the drop removes the
  // student from the class or part shown; with a group shown, it removes from a part only if
  // FournisseurPartie is set, and otherwise does nothing.
  struct Cas {
    bool SurPartie, Accepte;
    std::uint8_t Genre;
    bool FournisseurPartie;
    TDepotEleve Attendu;
  };
  for (const Cas& c : {Cas{true, true, GenreAffClasse, false, TDepotEleve::AjouterAPartie},
                       Cas{true, false, GenreAffClasse, false, TDepotEleve::Aucun},  // a part of B
                       Cas{false, false, GenreAffClasse, false, TDepotEleve::RetirerDeClasse},
                       Cas{false, false, GenreAffPartie, false, TDepotEleve::RetirerDePartie},
                       Cas{false, false, GenreAffGroupe, true, TDepotEleve::RetirerDePartie},
                       Cas{false, false, GenreAffGroupe, false, TDepotEleve::Aucun}})
    EXPECT_EQ(DecisionDepotEleve(c.SurPartie, c.Accepte, c.Genre, c.FournisseurPartie), c.Attendu);
}

// Needs no base: the widths and the column table are plain data. The birth date column has no
// width of its own and gives 0.
TEST(ListeElevesColonnes, LesLargeursParTailleEtLaTableDesColonnes) {
  EXPECT_EQ(LargeurColonneEleveParTaille(ColEleveNom, 1), 70);
  EXPECT_EQ(LargeurColonneEleveParTaille(ColEleveClasse, 7), 155);
  EXPECT_EQ(LargeurColonneEleveParTaille(ColEleveOption3, 6), 110);
  EXPECT_EQ(LargeurColonneEleveParTaille(ColEleveAutresOptions, 4), 90);
  EXPECT_EQ(LargeurColonneEleveParTaille(ColEleveNaissance, 4), 0);
  EXPECT_STREQ(ColonnesAffichageEleves[6].Identifiant, "ColEleveAutresOptions");
  EXPECT_TRUE(ColonneTriAffichageEleves(ColEleveOption3));
  // The other options are a joined text of several ranks; the column is shown but cannot be sorted
  // on.
  EXPECT_FALSE(ColonneTriAffichageEleves(ColEleveAutresOptions));
}

}  // namespace
}  // namespace brevanor::test
