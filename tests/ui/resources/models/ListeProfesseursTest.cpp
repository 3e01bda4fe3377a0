// The teacher lists' contents on a school built by the product's orders: the sources, the
// order of the rows on text and number columns, the rows made on the creation row, the reads by
// position and the services of the selection.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/orders/TableGenre.h"
#include "kernel/Traduire.h"
#include "model/timetable/MarquesExtraction.h"
#include "core/services/Qo.h"
#include "ui/resources/models/ListeProfesseurs.h"

namespace brevanor::test {
namespace {

using Numeros = std::vector<std::uint32_t>;

class TFaussesSourcesProfesseurs : public ISourcesListeProfesseurs {
 public:
  std::vector<std::uint32_t> Selectionnes() override { return Selection; }
  std::vector<std::uint32_t> Marques() override { return Marquage; }
  std::vector<TRencontre> RencontresSession() override { return Rencontres; }
  bool FiltreRencontres(std::uint32_t& valeur) override {
    valeur = Filtre;
    return AvecFiltre;
  }
  Numeros Selection, Marquage;
  std::vector<TRencontre> Rencontres;
  std::uint32_t Filtre = 0;
  bool AvecFiltre = false;
};

// A number column over values set by the test (a teacher without one has none), a text column
// (the name) and an emptiness column.
std::map<std::uint32_t, std::int32_t> valeursEssai;
std::int32_t nombreEssai(TLigneColonnesProfesseurs& l) {
  auto i = valeursEssai.find(l.Professeur);
  return i != valeursEssai.end() ? i->second : 0;
}
bool videEssai(TLigneColonnesProfesseurs& l) { return !valeursEssai.contains(l.Professeur); }
std::string nomEssai(TLigneColonnesProfesseurs& l) { return TAccesProfesseurs::GetNom(l.Base, l.Professeur); }
std::string texteVideEssai(TLigneColonnesProfesseurs&) { return {}; }

constexpr std::uint8_t colonneNombre = 3, colonneNombreAvecZero = 4, colonneTexteVide = 5;
TDescriptionColonneProfesseur colonne(std::string (*texte)(TLigneColonnesProfesseurs&),
                                     std::int32_t (*nombre)(TLigneColonnesProfesseurs&),
                                     bool (*vide)(TLigneColonnesProfesseurs&)) {
  TDescriptionColonneProfesseur d;
  d.Texte = texte;
  d.Nombre = nombre;
  d.EstVide = vide;
  return d;
}
const TDescriptionColonneProfesseur colonnesEssai[] = {
    {},
    {},
    colonne(&nomEssai, nullptr, nullptr),        // the name
    colonne(nullptr, &nombreEssai, nullptr),     // a number, 0 counting as none
    colonne(nullptr, &nombreEssai, &videEssai),  // a number, 0 a value when set
    colonne(&texteVideEssai, nullptr, nullptr),  // a text empty for all
};

class ListeProfesseursEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-listeprofs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "profs.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(2, 1, 5, 1, 1);
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    ASSERT_EQ(Ecole.Professeurs.size(), 5u);
    P = Ecole.Professeurs;
    valeursEssai.clear();
    Genre = std::make_unique<TGenreListeProfesseurs>(Base, &Sources, colonnesEssai);
  }
  void TearDown() override {
    Genre.reset();
    std::filesystem::remove_all(Dossier);
  }
  std::uint32_t CreerProfesseur(const std::string& nom) {
    TypeProfesseur p;
    essai::detail::ecoleOrdresZero(p);
    TAccesProfesseurs::InitialiserArticle(Base, p);
    EcrireTexteCourt(&p.Nom, 30, nom);
    return essai::detail::ecoleOrdresCreer(Base, "PROFESSEUR", "TOrdreCreerProfesseurSurModele", p, Ecole);
  }
  void Extraire(const Numeros& profs) {
    SetExtraitTousGenre(Base, 0, false);
    for (std::uint32_t p : profs) ASSERT_TRUE(SetExtraitProfesseur(Base, p, true));
  }
  static Numeros Trie(Numeros n) {
    std::sort(n.begin(), n.end());
    return n;
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  Numeros P;
  TFaussesSourcesProfesseurs Sources;
  std::unique_ptr<TGenreListeProfesseurs> Genre;
};

TEST(SourcesListes, OnlyTheFirstSourceCountsAndOptionsStay) {
  struct Cas {
    std::uint8_t sources, attendu;
  } cas[] = {{0x00, 0x10}, {0x03, 0x01}, {0x1F, 0x01}, {0x1E, 0x02}, {0x1C, 0x04}, {0x18, 0x08},
             {0x10, 0x10}, {0xE0, 0xF0}, {0xA6, 0xA2}, {0x48, 0x48}};
  for (const Cas& c : cas) EXPECT_EQ(NormaliserSources(c.sources), c.attendu) << int(c.sources);
}

TEST_F(ListeProfesseursEssai, EachSourceFillsItsTeachersOnce) {
  TContenuListe liste(*Genre);
  Sources.Selection = {P[3], P[1], 999999};  // a number that is no teacher is skipped
  Sources.Marquage = {P[0]};
  Extraire({P[2], P[4]});
  // 0x03: the selection only.
  liste.Remplir(ColonneTriNomProfesseurs, 0x03);
  EXPECT_EQ(liste.Sources, 0x01);
  EXPECT_EQ(Trie(liste.RessourcesEnStockage()), Trie({P[1], P[3]}));
  // The marked ones.
  liste.Remplir(ColonneTriNomProfesseurs, 0x02);
  EXPECT_EQ(liste.RessourcesEnStockage(), (Numeros{P[0]}));
  // No source: the extracted teachers.
  liste.Remplir(ColonneTriNomProfesseurs, 0);
  EXPECT_EQ(liste.Sources, SourceExtraits);
  EXPECT_EQ(liste.RessourcesTriees(), (Numeros{P[2], P[4]}));
  // Meetings: a teacher met twice gives one row; the filter keeps the meetings of its value.
  Sources.Rencontres = {{7, P[2]}, {8, P[0]}, {7, P[2]}, {7, P[4]}};
  liste.Remplir(ColonneTriNomProfesseurs, SourceRencontres | ListeLectureSeule);
  EXPECT_EQ(liste.Sources, SourceRencontres | ListeLectureSeule);
  EXPECT_EQ(liste.RessourcesTriees(), (Numeros{P[0], P[2], P[4]}));
  Sources.AvecFiltre = true;
  Sources.Filtre = 7;
  liste.Remplir(ColonneTriNomProfesseurs, SourceRencontres);
  EXPECT_EQ(liste.RessourcesTriees(), (Numeros{P[2], P[4]}));
  // Every teacher but the empty and the not-designated one.
  liste.Remplir(ColonneTriNomProfesseurs, SourceTous);
  EXPECT_EQ(Trie(liste.RessourcesEnStockage()), Trie(P));
  EXPECT_EQ(TousLesProfesseursListe(*Genre), liste.RessourcesEnStockage());
  const TComptesListe c = CompterListeProfesseurs(Base, liste, 2);
  EXPECT_EQ(c.Total, 5u);
  EXPECT_EQ(c.Lignes, 5u);
  EXPECT_EQ(c.Selectionnees, 2u);
}

TEST_F(ListeProfesseursEssai, NumberColumnsPutTheTeachersWithoutAValueLast) {
  TContenuListe liste(*Genre);
  liste.Remplir(ColonneTriNomProfesseurs, SourceTous);
  // On the name: "Professeur 1" to "Professeur 5".
  EXPECT_EQ(liste.RessourcesTriees(), P);
  valeursEssai = {{P[4], -3}, {P[2], 10}, {P[0], 0}};
  // 0 counts as none on the first number column: P0 joins the teachers without a value, which
  // then come in name order.
  liste.SetCritereTri(colonneNombre);
  EXPECT_EQ(liste.RessourcesTriees(), (Numeros{P[4], P[2], P[0], P[1], P[3]}));
  EXPECT_EQ(liste.LigneALaPosition(3)->ValeurTri, ValeurTriAbsente);
  // Where the column tells 0 from none, 0 is a value before 10.
  liste.SetCritereTri(colonneNombreAvecZero);
  EXPECT_EQ(liste.RessourcesTriees(), (Numeros{P[4], P[0], P[2], P[1], P[3]}));
  // Equal keys: name order.
  liste.SetCritereTri(colonneTexteVide);
  EXPECT_EQ(liste.RessourcesTriees(), P);
  // A column outside the table: no key, name order.
  liste.SetCritereTri(40);
  EXPECT_EQ(liste.RessourcesTriees(), P);
}

TEST_F(ListeProfesseursEssai, ARowMadeOnTheCreationRowStaysFirstUntilThePendingSort) {
  TContenuListe liste(*Genre);
  liste.Remplir(ColonneTriNomProfesseurs, SourceTous);
  const std::uint32_t nouveau = CreerProfesseur("Professeur 3 bis");
  ASSERT_NE(nouveau, 0u) << Ecole.Erreur;
  ASSERT_TRUE(liste.AjouterLigneCreee(nouveau));
  EXPECT_FALSE(liste.AjouterLigneCreee(nouveau));
  EXPECT_EQ(liste.LignesAjoutees, 1);
  EXPECT_EQ(liste.RessourceALaPosition(1), nouveau);
  // Sorting again on another column keeps it first while it waits.
  liste.SetCritereTri(colonneNombre);
  EXPECT_EQ(liste.RessourceALaPosition(1), nouveau);
  TEtatTriListe etat{ColonneTriNomProfesseurs, false};
  int rafraichi = 0;
  EXPECT_TRUE(AppliquerTriEnAttente(liste, etat, [&] { ++rafraichi; }));
  EXPECT_EQ(rafraichi, 1);
  EXPECT_EQ(liste.LignesAjoutees, 0);
  EXPECT_FALSE(etat.TriEnAttente);
  EXPECT_EQ(liste.RessourcesTriees(), (Numeros{P[0], P[1], P[2], nouveau, P[3], P[4]}));
  // Nothing pending: no sort, no refresh.
  EXPECT_FALSE(AppliquerTriEnAttente(liste, etat, [&] { ++rafraichi; }));
  EXPECT_EQ(rafraichi, 1);
}

TEST_F(ListeProfesseursEssai, PositionsSearchSelectionAndCopies) {
  TContenuListe liste(*Genre);
  EXPECT_EQ(liste.NombreLignes(), 0u);
  EXPECT_EQ(liste.RechercherTexte("x"), 0u);
  liste.Remplir(ColonneTriNomProfesseurs, SourceTous);
  // The typed search: the first row at or after the text, the count when after every row.
  EXPECT_EQ(liste.RechercherTexte("professeur 3"), 3u);
  EXPECT_EQ(liste.RechercherTexte("Professeur 2a"), 3u);
  EXPECT_EQ(liste.RechercherTexte("A"), 1u);
  EXPECT_EQ(liste.RechercherTexte("Z"), 5u);
  EXPECT_EQ(liste.RechercherTexte(std::string(300, 'P')), 1u);
  // Rows by position and positions of teachers.
  EXPECT_EQ(liste.RessourceALaPosition(2), P[1]);
  EXPECT_EQ(liste.RessourceALaPosition(6), 0u);
  EXPECT_EQ(liste.PositionDeRessource(P[4]), 5u);
  EXPECT_EQ(liste.PositionDeRessource(999999), 0u);
  EXPECT_EQ(liste.PositionsDeRessources(Numeros{P[3], 999999, P[0]}), (Numeros{4, 1}));
  // The selection read from rows: sorted numbers, the first row only without multi-selection.
  TypeTableauIndices numeros;
  const std::uint32_t positions[] = {5, 2, 9};
  liste.LireSelection(positions, true, numeros);
  EXPECT_EQ(Numeros(numeros.Elements(), numeros.Elements() + numeros.Nombre()), Trie({P[4], P[1]}));
  liste.LireSelection(positions, false, numeros);
  EXPECT_EQ(Numeros(numeros.Elements(), numeros.Elements() + numeros.Nombre()), (Numeros{P[4]}));
  // Positioning makes the teacher current.
  ASSERT_TRUE(liste.PositionnerALaPosition(3));
  EXPECT_EQ(TAccesProfesseurs::NumeroCourant(Base), P[2]);
  EXPECT_FALSE(liste.PositionnerALaPosition(7));
  // A copy owns its table.
  TContenuListe copie(liste);
  liste.Vider();
  EXPECT_FALSE(liste.Existe());
  EXPECT_EQ(copie.RessourcesTriees(), P);
  liste = copie;
  copie.Vider();
  EXPECT_EQ(liste.NombreLignes(), 5u);
}

TEST_F(ListeProfesseursEssai, CellTextsAndTheNextEmptyCellByColumnIdentifier) {
  TContenuListe liste(*Genre);
  liste.Remplir(ColonneTriNomProfesseurs, SourceTous);
  valeursEssai = {{P[4], -3}, {P[2], 10}, {P[0], 0}};
  // "ColProfNom" is the name column, "ColProfPrenom" (column 3) the test's number column.
  EXPECT_EQ(NumeroColonneProfesseur("ColProfNom"), 2);
  EXPECT_EQ(NumeroColonneProfesseur("ColProf"), -1);
  EXPECT_EQ(NumeroColonneProfesseur("ColProfNomX"), -1);
  EXPECT_EQ(TexteCelluleListeProfesseurs(*Genre, liste, "ColProfNom", 2), TAccesProfesseurs::GetNom(Base, P[1]));
  EXPECT_EQ(TexteCelluleListeProfesseurs(*Genre, liste, "ColProfPrenom", 3), "10");
  EXPECT_EQ(TexteCelluleListeProfesseurs(*Genre, liste, "ColProf", 2), "");  // a prefix is no column
  EXPECT_EQ(TexteCelluleListeProfesseurs(*Genre, liste, "ColProfNom", 9), "");
  // The next empty cell below: P1 (row 2) then P3 (row 4) have no number; below row 4 none is
  // empty, so the row after the last one.
  EXPECT_EQ(DecalageCelluleVideSuivanteProfesseurs(*Genre, liste, "ColProfPrenom", 1), 1);
  EXPECT_EQ(DecalageCelluleVideSuivanteProfesseurs(*Genre, liste, "ColProfPrenom", 2), 2);
  EXPECT_EQ(DecalageCelluleVideSuivanteProfesseurs(*Genre, liste, "ColProfPrenom", 4), 2);
  EXPECT_EQ(DecalageCelluleVideSuivanteProfesseurs(*Genre, liste, "ColProfNom", 1), 5);
  EXPECT_EQ(DecalageCelluleVideSuivanteProfesseurs(*Genre, liste, "ColProfX", 3), 3);
}

// A school week of five half-board days.
class TServicesDemiPensionEssai : public IServicesColonnesProfesseurs {
 public:
  std::uint8_t JoursSemaine() override { return 5; }
  bool JourDemiPension(std::uint8_t jour) override { return jour < 5; }
  std::string NomJour(std::uint8_t jour) override {
    static const char* noms[] = {"lundi", "mardi", "mercredi", "jeudi", "vendredi"};
    return jour < 5 ? noms[jour] : "";
  }
};

// The half-board cell gives the teacher's days in full, and nothing for none or all of them.
TEST_F(ListeProfesseursEssai, TheHalfBoardCellShowsTheDaysInFullAndNothingForNoneOrAll) {
  TServicesDemiPensionEssai services;
  Genre->ServicesColonnes = &services;
  ASSERT_TRUE(AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableauProfesseurs(Base, {P[0]}, 0b10101, true));
  ASSERT_TRUE(AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableauProfesseurs(Base, {P[1]}, 0b11111, true));
  ASSERT_TRUE(AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableauProfesseurs(Base, {P[2]}, 0b11111, false));
  TContenuListe liste(*Genre);
  liste.Remplir(ColonneTriNomProfesseurs, SourceTous);
  const auto cellule = [&](std::uint32_t p) {
    return TexteCelluleListeProfesseurs(*Genre, liste, "ColProfDemiPension", liste.PositionDeRessource(p));
  };
  EXPECT_EQ(cellule(P[0]), "lundi, mercredi, vendredi");
  EXPECT_EQ(cellule(P[1]), "");
  EXPECT_EQ(cellule(P[2]), "");
  // The column's own text says so in words.
  TLigneColonnesProfesseurs l = Genre->LigneColonnes(P[1]);
  EXPECT_EQ(TexteDemiPensionProfesseur(l, false), TraduireOuCle("FicRessoDemiPensionTous"));
  l.Professeur = P[0];
  EXPECT_EQ(TexteDemiPensionProfesseur(l, false), "3/5");
}

TEST_F(ListeProfesseursEssai, TeachersThatNoLongerExistLeaveTheList) {
  TContenuListe liste(*Genre);
  liste.Remplir(ColonneTriNomProfesseurs, SourceTous);
  TNetGenre* table = TAccesProfesseurs::Table(Base);
  ASSERT_TRUE(table->AllerA(P[1]));
  // Removed straight from the table, as a deletion of another workstation would leave it.
  ASSERT_TRUE(TypeQo::Supprimer(table->Curseur(), P[1]));
  liste.RetirerDisparus();
  EXPECT_EQ(liste.RessourcesTriees(), (Numeros{P[0], P[2], P[3], P[4]}));
}

TEST_F(ListeProfesseursEssai, SelectionTitleAndExtractionBySelection) {
  EXPECT_EQ(TitreSelectionProfesseurs(*Genre), "");
  Sources.Selection = {P[1]};
  EXPECT_EQ(TitreSelectionProfesseurs(*Genre), TAccesProfesseurs::GetNomFormate(Base, P[1], 2));
  Sources.Selection = {P[1], P[3]};
  EXPECT_EQ(TitreSelectionProfesseurs(*Genre), "Sélection multiple");

  const auto extraits = [&] {
    Numeros e;
    TAccesProfesseurs::PourChaque(Base, 1, [&](std::uint32_t p) {
      if (EstExtraitGenre(Base, 0, p)) e.push_back(p);
      return false;
    });
    return Trie(e);
  };
  ExtraireProfesseurs(*Genre, 0);
  EXPECT_EQ(extraits(), Trie(P));  // never the two special teachers
  Extraire({P[0], P[1]});
  ExtraireProfesseurs(*Genre, 2);
  EXPECT_EQ(extraits(), (Numeros{P[0]}));
  ExtraireProfesseurs(*Genre, 3);
  EXPECT_EQ(extraits(), Trie({P[0], P[1], P[3]}));
  ExtraireProfesseurs(*Genre, 1);
  EXPECT_EQ(extraits(), Trie({P[1], P[3]}));
}

TEST(ConversionsListeProfesseurs, ARowIsTheTeacherShownAndHeld) {
  struct Cas {
    std::int32_t affichee;
    std::uint8_t genreAffiche;
    std::uint32_t ressource;
    std::uint8_t genre;
    bool accepte;
  } cas[] = {{12, 0, 12, 0, true}, {12, 0, 13, 0, false}, {12, 2, 12, 0, false}, {12, 0, 12, 4, false},
             {-1, 0, 0xFFFFFFFF, 0, false}};
  for (const Cas& c : cas) {
    std::uint32_t element = 9;
    EXPECT_EQ(RessourceVersElementProfesseur(c.affichee, c.genreAffiche, c.ressource, element, c.genre), c.accepte);
    EXPECT_EQ(element, c.accepte ? c.ressource : 0u);
  }
  std::uint32_t a = 0, r = 0;
  std::uint8_t ga = 5, g = 5;
  EXPECT_TRUE(ElementVersRessourceProfesseur(7, a, ga, r, g));
  EXPECT_EQ(a, 7u);
  EXPECT_EQ(r, 7u);
  EXPECT_EQ(ga, 0);
  EXPECT_EQ(g, 0);
}

}  // namespace
}  // namespace brevanor::test
