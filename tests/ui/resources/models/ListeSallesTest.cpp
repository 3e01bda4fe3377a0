// The room lists' contents on a school built by the product's orders: a room group of three
// members and two plain rooms. The tree of rows whatever the sort column, the capacity order,
// the typed search, the sources and options, the rows made on the creation row and the
// Windows-1252 form of the keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/resources/models/ListeSalles.h"

namespace brevanor::test {
namespace {

using Numeros = std::vector<std::uint32_t>;
using Textes = std::vector<std::string>;

class TFaussesSourcesSalles : public ISourcesListeSalles {
 public:
  Numeros Selectionnes() override { return Selection; }
  Numeros SelectionListe() override { return Liste; }
  bool MontrerSallesDesGroupes() override { return Membres; }
  Numeros Selection, Liste;
  bool Membres = false;
};

class ListeSallesEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-listesalles-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "salles.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(4, 1, 2, 1, 5);
    d.GroupesDeSalles = 1;
    d.SallesParGroupe = 3;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    ASSERT_EQ(Ecole.Salles.size(), 5u);
    ASSERT_EQ(Ecole.GroupesDeSalles.size(), 1u);
    S = Ecole.Salles;
    G = Ecole.GroupesDeSalles.front();
    SetExtraitTousGenre(Base, 4, false);
    ReinitialiserTriSalles();
    Contenu = std::make_unique<TContenuListeSalles>(Base, &Sources);
  }
  void TearDown() override {
    Contenu.reset();
    std::filesystem::remove_all(Dossier);
  }
  void Renommer(std::uint32_t salle, const std::string& nom) {
    ASSERT_TRUE(TAccesSalles::Table(Base)->AllerA(salle));
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ModifierNomSalle(Base, nom, &r)) << essai::detail::ecoleOrdresTexte(r);
  }
  void Capacite(std::uint32_t salle, std::uint32_t capacite) {
    ASSERT_TRUE(TAccesSalles::Table(Base)->AllerA(salle));
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ModifierCapaciteSalle(Base, capacite, &r)) << essai::detail::ecoleOrdresTexte(r);
  }
  // The name cells of the rows, in the display order.
  Textes Noms() {
    Textes t;
    for (std::uint32_t p = 1; p <= Contenu->Contenu.NombreLignes(); ++p)
      t.push_back(TexteCelluleSalle(*Contenu, "ColSalleNom", p));
    return t;
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  Numeros S;
  std::uint32_t G = 0;
  TFaussesSourcesSalles Sources;
  std::unique_ptr<TContenuListeSalles> Contenu;
};

TEST(OptionsSalles, TheFirstSourceCountsAndMembersFollowTheSetting) {
  struct Cas {
    std::uint8_t options;
    bool membres;
    std::uint8_t attendu;
  } cas[] = {{216, false, 216}, {216, true, 248}, {17, false, 81}, {228, false, 228}, {0, false, 72},
             {15, false, 65},   {14, false, 66},  {12, true, 68},  {144, false, 216}};
  for (const Cas& c : cas) EXPECT_EQ(NormaliserOptionsSalles(c.options, c.membres), c.attendu) << int(c.options);
}

// Option 32: the group, then its three members one level deeper in name order, whatever the
// sort column; the members' rows are member rows of the group.
TEST_F(ListeSallesEssai, AGroupShowsItsMembersIndentedUnderItWhateverTheSortColumn) {
  Capacite(G, 30);
  Capacite(S[3], 20);
  for (std::uint8_t colonne : {ColSalleNom, ColSalleEff, ColSalleInfos, ColSalleNb}) {
    RemplirListeSalles(*Contenu, colonne, 228, false);
    const Textes noms = Noms();
    ASSERT_EQ(noms.size(), 6u) << int(colonne);
    const auto g = std::find(noms.begin(), noms.end(), "GS1") - noms.begin();
    ASSERT_LE(g, 2) << int(colonne);
    EXPECT_EQ(noms[g + 1], "   S1") << int(colonne);
    EXPECT_EQ(noms[g + 2], "   S2") << int(colonne);
    EXPECT_EQ(noms[g + 3], "   S3") << int(colonne);
    const TypeLigneListe* membre = Contenu->Contenu.LigneALaPosition(static_cast<std::uint32_t>(g) + 2);
    EXPECT_EQ(membre->GenreLigne, LigneSalleMembre);
    EXPECT_EQ(membre->Parent, G);
    EXPECT_EQ(membre->Profondeur, 1);
    EXPECT_EQ(Contenu->Contenu.LigneALaPosition(static_cast<std::uint32_t>(g) + 1)->GenreLigne, LigneSalleGroupe);
  }
}

TEST_F(ListeSallesEssai, OnCapacityRoomsWithoutOneComeLast) {
  Capacite(G, 30);
  Capacite(S[3], 20);  // S4; S5 has none
  RemplirListeSalles(*Contenu, ColSalleEff, 228, false);
  EXPECT_EQ(Noms(), (Textes{"S4", "GS1", "   S1", "   S2", "   S3", "S5"}));
  EXPECT_EQ(TexteCelluleSalle(*Contenu, "ColSalleEff", 6), "-");
  EXPECT_EQ(TexteCelluleSalle(*Contenu, "ColSalleEff", 1), "20");
}

TEST_F(ListeSallesEssai, TypingAMembersNameFindsItsGroupsRow) {
  RemplirListeSalles(*Contenu, ColSalleNom, 228, false);
  ASSERT_EQ(Noms(), (Textes{"GS1", "   S1", "   S2", "   S3", "S4", "S5"}));
  EXPECT_EQ(ChercherTexteSalle(*Contenu, "S2"), 1u);
  EXPECT_EQ(ChercherTexteSalle(*Contenu, "s4"), 5u);
  EXPECT_EQ(ChercherTexteSalle(*Contenu, "ZZ"), 6u);  // nothing: the number of rows
}

TEST_F(ListeSallesEssai, SourcesAndOptionsChooseTheRows) {
  // Nothing extracted: the room list's options give no row.
  RemplirListeSalles(*Contenu, ColSalleNom, 216, false);
  EXPECT_EQ(Contenu->Contenu.NombreLignes(), 0u);
  // Every room but the no-room article.
  RemplirListeSalles(*Contenu, ColSalleNom, 228, false);
  EXPECT_FALSE(Contenu->Contenu.Contient(TAccesSalles::NumeroVide(Base)));
  EXPECT_EQ(Contenu->Contenu.NombreLignes(), 6u);
  // Extracted top-level rooms; the members only with the user's setting.
  TGenreListeSalles& genre = Contenu->Genre;
  ExtraireSalles(genre, 0);
  EXPECT_FALSE(TAccesSalles::EstExtraite(Base, S[0], false));  // a member is never marked
  RemplirListeSalles(*Contenu, ColSalleNom, 216, false);
  EXPECT_EQ(Noms(), (Textes{"GS1", "S4", "S5"}));
  Sources.Membres = true;
  RemplirListeSalles(*Contenu, ColSalleNom, 216, false);
  EXPECT_EQ(Noms(), (Textes{"GS1", "   S1", "   S2", "   S3", "S4", "S5"}));
  // Only rooms of several occurrences without 128.
  RemplirListeSalles(*Contenu, ColSalleNom, 72, false);
  EXPECT_EQ(Noms(), (Textes{"GS1"}));
  // The selection: a member comes with its group's chain, without the other members; the
  // groups not selected are taken out when the caller did not keep them (64).
  Sources.Selection = {S[1], S[4]};
  RemplirListeSalles(*Contenu, ColSalleNom, 17 | 64, false);
  EXPECT_EQ(Noms(), (Textes{"GS1", "   S2", "S5"}));
  RemplirListeSalles(*Contenu, ColSalleNom, 17, false);
  EXPECT_EQ(Noms(), (Textes{"   S2", "S5"}));
  Sources.Selection = {G, S[1]};
  RemplirListeSalles(*Contenu, ColSalleNom, 17, false);
  EXPECT_EQ(Noms(), (Textes{"GS1", "   S2"}));
  // The extraction by the selection keeps the extracted ones not selected.
  ExtraireSalles(genre, 2);
  EXPECT_FALSE(TAccesSalles::EstExtraite(Base, G, false));
  EXPECT_TRUE(TAccesSalles::EstExtraite(Base, S[3], false));
}

TEST_F(ListeSallesEssai, ACreatedRoomStaysFirstUntilTheEditEnds) {
  RemplirListeSalles(*Contenu, ColSalleNom, 228, false);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSalle(Base, "A0", &r)) << essai::detail::ecoleOrdresTexte(r);
  const std::uint32_t nouvelle = TAccesSalles::Courante(Base);
  Contenu->Contenu.MarquerLignesAjoutees();
  ASSERT_TRUE(Contenu->Genre.AjouterLigneSalle(Contenu->Contenu, nouvelle, nullptr, true));
  TrierContenuSalles(*Contenu, ColSalleNom);
  Renommer(nouvelle, "S9");
  TrierContenuSalles(*Contenu, ColSalleNom);
  EXPECT_EQ(Noms().front(), "S9");
  int rafraichi = 0;
  EXPECT_TRUE(ValiderEditionListeSalles(*Contenu, [&] { ++rafraichi; }));
  EXPECT_EQ(rafraichi, 1);
  EXPECT_EQ(Noms(), (Textes{"GS1", "   S1", "   S2", "   S3", "S4", "S5", "S9"}));
  EXPECT_FALSE(ValiderEditionListeSalles(*Contenu, [&] { ++rafraichi; }));
}

// The keys are the Windows-1252 bytes of the lower-cased text: "œ" (0x9C) comes before "é"
// (0xE9), the reverse of their UTF-8 forms' order.
TEST_F(ListeSallesEssai, KeysAreComparedAsWindows1252Bytes) {
  Renommer(S[3], "Été");
  Renommer(S[4], "Œil");
  RemplirListeSalles(*Contenu, ColSalleNom, 228, false);
  const Textes noms = Noms();
  ASSERT_EQ(noms.size(), 6u);
  EXPECT_EQ(noms[4], "Œil");
  EXPECT_EQ(noms[5], "Été");
  const TypeLigneListe* ete = Contenu->Contenu.LigneDeRessource(S[3]);
  ASSERT_NE(ete, nullptr);
  const std::string cle(ete->Cle.data());
  EXPECT_EQ(cle.substr(0, 13), std::string("00000000-\xE9t\xE9-"));
  EXPECT_EQ(cle.size(), 21u);
}

TEST_F(ListeSallesEssai, RefreshFollowsTheGroupsAndCountsLeaveTheMembersOut) {
  RemplirListeSalles(*Contenu, ColSalleNom, 228, false);
  // S1 leaves the group: its member row becomes a top-level row.
  ASSERT_TRUE(TRelationSalles::ChercherGroupeSalle(Base, G, S[0]));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(SupprimerRelationSalles(Base, false, &r)) << essai::detail::ecoleOrdresTexte(r);
  MettreAJourListeSalles(*Contenu);
  const TypeLigneListe* l = Contenu->Contenu.LigneDeRessource(S[0]);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->GenreLigne, LigneSalleSimple);
  EXPECT_EQ(l->Parent, S[0]);
  // The counts: GS1, S1, S4, S5 (S2 and S3 are in the group).
  EXPECT_EQ(CompterListeSalles(Base, 2).Total, 4u);
  EXPECT_EQ(CompterListeSalles(Base, 2).Selectionnees, 2u);
  std::uint32_t affichee = 0, ressource = 0;
  std::uint8_t g1 = 0, g2 = 0;
  ASSERT_TRUE(ElementVersRessourceSalle(Base, S[1], affichee, g1, ressource, g2));
  EXPECT_EQ(affichee, G);
  EXPECT_EQ(ressource, S[1]);
  EXPECT_EQ(InfoFantomeSalles(Base, {S[1]}), "S2");
}

}  // namespace
}  // namespace brevanor::test
