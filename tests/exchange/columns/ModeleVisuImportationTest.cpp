// The previews of the import dialog without windows, over a school built by the product's
// orders: the marks of the cells and lines a simulated import gives, the heads and hints,
// the field menu and the choice of a field, and the planning preview's week of hour columns
// with its toggles of hours and days; the saved base stays byte-identical throughout.
#include "exchange/columns/ModeleVisuImportation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "engine/constraints/MoteurBase.h"
#include "exchange/EssaisEchange.h"
#include "exchange/columns/ChampsDomaine.h"
#include "exchange/columns/CiblesImportBase.h"
#include "exchange/columns/CoursImportBase.h"
#include "exchange/columns/ImportsCours.h"
#include "exchange/columns/ImportsRessources.h"
#include "exchange/columns/OutilsEcoleImport.h"
#include "exchange/columns/SourcesTexte.h"
#include "model/reference/Matieres.h"

namespace brevanor {
namespace {

class VisuImportation : public essai::TEcoleImportEssai {
 protected:
  VisuImportation() : TEcoleImportEssai("brevanor-visu-", essai::DescriptionEcoleSimple(0, 2, 2, 2, 2)) {}
  void SetUp() override {
    TEcoleImportEssai::SetUp();
    if (HasFatalFailure()) return;
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, base->GetNumero(), &erreur), nullptr) << erreur;
    cibles = std::make_unique<TCiblesImportBase>(base);
    cours = std::make_unique<TCoursImportBase>(base);
  }
  void TearDown() override {
    source.reset();
    cours.reset();
    cibles.reset();
    if (base != nullptr) LibererMoteurBase(contexte, base->GetNumero());
    TEcoleImportEssai::TearDown();
  }
  // The source over the text (";" between cells), its columns "1", "2"...
  TSourceImportTxt& Source(std::string_view texte, int colonnes) {
    flux = std::make_unique<platform::TFluxMemoire>(essai::FluxDe(texte));
    source = std::make_unique<TSourceImportTxt>(flux.get(), ';', 0);
    for (int i = 1; i <= colonnes; ++i) source->Colonnes.push_back(std::to_string(i));
    for (const auto& c : source->Colonnes) correspondance.Associer(c, nullptr);
    return *source;
  }

  std::unique_ptr<TCiblesImportBase> cibles;
  std::unique_ptr<TCoursImportBase> cours;
  std::unique_ptr<platform::TFluxMemoire> flux;
  std::unique_ptr<TSourceImportTxt> source;
  TCorrespondanceImport correspondance;
};

const TElementMenuChamp* ItemDe(const TElementMenuChamp& menu, const TChampImportExport* champ) {
  for (const auto& e : menu.Enfants) {
    if (e.Champ == champ) return &e;
    if (const auto* trouve = ItemDe(e, champ)) return trouve;
  }
  return nullptr;
}

TEST_F(VisuImportation, CellulesMarqueesParLaSimulation) {
  TImportEnColonnesMatiere import(cibles.get());
  Source("PHYSIQUE;12;Physique\r\nHIST;rouge;Histoire\r\nX;1;\r\n", 3);
  correspondance.Associer("1", import.ChampParNom("CODE"));
  correspondance.Associer("2", import.ChampParNom("COULEUR"));
  correspondance.Associer("3", import.ChampParNom("LIBELLE"));
  const std::string avant = Enregistree();
  TModeleVisuImportation visu;
  visu.Visualiser(source.get(), &correspondance, &import);
  EXPECT_EQ(Enregistree(), avant);
  EXPECT_FALSE(TMatiere::ChercherCode(base, "PHYSIQ"));
  ASSERT_EQ(visu.NombreLignes(), 3);
  EXPECT_EQ(visu.MessageErreur(), "");
  EXPECT_EQ(visu.TexteEntete("3"), "* " + import.ChampParNom("LIBELLE")->LibelleCourt);
  EXPECT_EQ(visu.TexteEntete("2"), import.ChampParNom("COULEUR")->LibelleCourt);

  // A corrected value: red italic, explained in its hint.
  const TAspectCelluleImport corrige = visu.Cellule("1", 1);
  EXPECT_EQ(corrige.Statut, 1);
  EXPECT_TRUE(corrige.Rouge && corrige.Italique && !corrige.Gras);
  EXPECT_FALSE(corrige.FondListe);
  EXPECT_EQ(visu.TexteHint("1", 1).rfind(TexteTraduit("WinImportErreurChampCorrige") + "\r\n", 0), 0u);
  const TAspectCelluleImport sain = visu.Cellule("3", 1);
  EXPECT_EQ(sain.Texte, "Physique");
  EXPECT_FALSE(sain.Rouge || sain.Gras || sain.Italique);
  // A replaced colour: italic, the replacement's heading.
  EXPECT_TRUE(visu.Cellule("2", 2).Italique);
  EXPECT_EQ(visu.TexteHint("2", 2).rfind(TexteTraduit("WinImportErreurChampIgnore") + "\r\n", 0), 0u);
  // A refused line: red bold in every cell, its empty cell named.
  for (const char* colonne : {"1", "2", "3"}) {
    const TAspectCelluleImport a = visu.Cellule(colonne, 3);
    EXPECT_TRUE(a.Rouge && a.Gras && !a.Italique) << colonne;
  }
  EXPECT_EQ(visu.Cellule("3", 3).Texte, TexteTraduit("WinImportExportChampVide"));
  EXPECT_EQ(visu.Cellule("1", 3).Texte, "X");
  EXPECT_EQ(visu.TexteHint("3", 3).rfind(TexteTraduit("WinImportErreurLigneIgnoree") + "\r\n", 0), 0u);

  // The widths: the head plus 50, or the widest cell plus 15.
  const auto largeurs = visu.Largeurs([](const std::string& t, bool gras) { return static_cast<int>(t.size()) * (gras ? 2 : 1); });
  ASSERT_EQ(largeurs.size(), 3u);
  EXPECT_EQ(largeurs[0], std::max<int>(static_cast<int>(visu.TexteEntete("1").size()) * 2 + 50, 8 + 15));
}

TEST_F(VisuImportation, SansChampLesColonnesSontIgnorees) {
  TImportEnColonnesMatiere import(cibles.get());
  Source("PHYS;Physique;12\r\nHIST;Histoire;1\r\n", 3);
  TModeleVisuImportation visu;
  visu.Visualiser(source.get(), &correspondance, &import);
  ASSERT_EQ(visu.NombreLignes(), 2);
  for (const char* colonne : {"1", "2", "3"}) {
    EXPECT_EQ(visu.TexteEntete(colonne), TexteTraduit("WinImportExportChampIgnoreC"));
    EXPECT_TRUE(visu.Cellule(colonne, 1).FondListe);
    EXPECT_EQ(visu.Cellule(colonne, 2).Statut, 5);
    EXPECT_EQ(visu.TexteHint(colonne, 2).rfind(TexteTraduit("WinImportationImportationImpossible") + "\r\n", 0), 0u);
  }
  ASSERT_GT(visu.NombreErreursCorrespondance(), 0);
  EXPECT_EQ(visu.MessageErreur(),
            Formater(TexteTraduit("FicImportFormatChampsManquants"), {visu.NombreErreursCorrespondance()}));

  // The mandatory label is listed in red with the asterisk; once given, in bold.
  TChampImportExport* libelle = import.ChampParNom("LIBELLE");
  const TElementMenuChamp* item = ItemDe(visu.Menu(), libelle);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(visu.ItemRouge(*item));
  EXPECT_FALSE(visu.ItemGras(*item));
  EXPECT_EQ(visu.TexteItem(*item), "* " + libelle->Libelle);
  ASSERT_TRUE(visu.CliquerEntete("2"));
  ASSERT_TRUE(visu.Choisir(libelle));
  EXPECT_FALSE(visu.ItemRouge(*item));
  EXPECT_TRUE(visu.ItemGras(*item));
  EXPECT_EQ(visu.TexteItem(*item), "  " + libelle->Libelle);
  EXPECT_EQ(visu.TexteEntete("2"), "* " + libelle->LibelleCourt);
  EXPECT_EQ(visu.MessageErreur(), "");
  EXPECT_EQ(visu.Cellule("2", 1).Statut, 0);

  // The same field chosen for another column leaves the first one ignored.
  ASSERT_TRUE(visu.CliquerEntete("3"));
  ASSERT_TRUE(visu.Choisir(libelle));
  EXPECT_EQ(visu.TexteEntete("2"), TexteTraduit("WinImportExportChampIgnoreC"));
  EXPECT_EQ(visu.TexteEntete("3"), "* " + libelle->LibelleCourt);
  // The first item removes the field.
  const TElementMenuChamp& retire = visu.Menu().Enfants.front();
  EXPECT_TRUE(retire.RetireChamp);
  EXPECT_EQ(visu.TexteItem(retire), "  " + TexteTraduit("FicImporChampNonImporte"));
  EXPECT_TRUE(visu.Menu().Enfants[1].Separateur);
  ASSERT_TRUE(visu.Choisir(nullptr));
  EXPECT_EQ(visu.TexteEntete("3"), TexteTraduit("WinImportExportChampIgnoreC"));
}

TEST_F(VisuImportation, SansCorrespondanceRienNEstSimule) {
  TImportEnColonnesMatiere import(cibles.get());
  Source("PHYS;Physique;12\r\n", 3);
  TModeleVisuImportation visu;
  visu.Visualiser(source.get(), nullptr, &import);
  EXPECT_EQ(visu.NombreLignes(), 0);
  EXPECT_EQ(visu.TexteEntete("1"), "");
  EXPECT_FALSE(visu.CliquerEntete("1"));
  EXPECT_FALSE(visu.Choisir(import.ChampParNom("CODE")));
}

// A kind whose fields have menu paths: a level found again whatever its case and spaces,
// and a set whose fields take its place.
class TImportCheminsEssai : public TImportationEnColonnes {
 public:
  explicit TImportCheminsEssai(ICiblesImport* cibles) : TImportationEnColonnes(cibles) { Initialiser(); }
  void DefinirChamps() override {
    AjouterChampTexte("A", true, "A", "Alpha", 10);
    AjouterChampTexte("B", false, "B", "Bêta", 10);
    AjouterChampTexte("C", false, "C", "Gamma", 10);
    AjouterChampTexte("D", false, "D", "Delta", 10);
    AjouterChampTexte("E", false, "E", "Epsilon", 10);
    DefinirInfosChamp("B", {"Adresse"});
    DefinirInfosChamp("C", {" adresse "});
    (void)AjouterEnsemble("ENS", "Ensemble", {"D", "E"}, false);
  }
  void TraiterLigne(int, const TCorrespondanceImport&) override {}
  void Titre(std::string& texte) const override { texte = "Essai"; }
};

TEST_F(VisuImportation, MenuDesChampsParChemins) {
  TImportCheminsEssai import(cibles.get());
  Source("x;y\r\n", 2);
  TModeleVisuImportation visu;
  visu.Visualiser(source.get(), &correspondance, &import);
  const auto& niveau = visu.Menu().Enfants;
  ASSERT_GE(niveau.size(), 4u);
  EXPECT_EQ(niveau[2].Champ, import.ChampParNom("A"));
  EXPECT_EQ(niveau[2].Libelle, "  Alpha");
  // One level "Adresse" holding Bêta and Gamma.
  EXPECT_EQ(niveau[3].Champ, nullptr);
  EXPECT_EQ(niveau[3].Libelle, "  Adresse");
  ASSERT_EQ(niveau[3].Enfants.size(), 2u);
  EXPECT_EQ(niveau[3].Enfants[0].Libelle, "  Bêta");
  EXPECT_EQ(niveau[3].Enfants[1].Libelle, "  Gamma");
  // The set's fields in its place, no item of its own.
  const TElementMenuChamp* delta = ItemDe(visu.Menu(), import.ChampParNom("ENS.D"));
  const TElementMenuChamp* epsilon = ItemDe(visu.Menu(), import.ChampParNom("ENS.E"));
  ASSERT_NE(delta, nullptr);
  ASSERT_NE(epsilon, nullptr);
  EXPECT_EQ(ItemDe(visu.Menu(), import.ChampParNom("ENS")), nullptr);
}

// --- Planning preview --------------------------------------------------------------------

class VisuPlanning : public VisuImportation {
 protected:
  // Columns 1 and 2 the subject and teacher, 3 Monday's first hour, 4 and 5 the first two
  // hours of Tuesday, then free columns enough for Monday's hours.
  void Preparer(TImportEnColonnesPlanning& import, const std::string& ligne) {
    int premier = 0;
    ASSERT_TRUE(import.BornesJour(import.ChampGrille(0), premier, heuresLundi));
    ++heuresLundi;
    mardi1 = import.ChampGrille(heuresLundi);
    mardi2 = import.ChampGrille(heuresLundi + 1);
    colonnes = 2 + heuresLundi + 2 + 1;
    std::string texte = ligne;
    for (int i = 5; i < colonnes; ++i) texte += ";";
    Source(texte + "\r\n", colonnes);
    correspondance.Associer("1", import.Champ(0));
    correspondance.Associer("2", import.Champ(1));
    correspondance.Associer("3", import.ChampGrille(0));
    correspondance.Associer("4", mardi1);
    correspondance.Associer("5", mardi2);
  }
  int heuresLundi = 0;
  int colonnes = 0;
  TChampGrilleZOK* mardi1 = nullptr;
  TChampGrilleZOK* mardi2 = nullptr;
};

TEST_F(VisuPlanning, SemaineDesHeuresEtMenuDesTetes) {
  TImportEnColonnesPlanning import(cibles.get(), cours.get());
  Preparer(import, "Maths;DUPONT/Jean;6A;6B;");
  const std::string avant = Enregistree();
  TModeleVisuImportationPlanning visu;
  visu.Visualiser(source.get(), &correspondance, &import);
  EXPECT_EQ(Enregistree(), avant);
  const int heures = import.NombreChampsGrille();
  // Trailing: the file's columns beyond the first two and the three hours mapped.
  ASSERT_EQ(visu.NombreColonnesGrille(), 2 + heures + (colonnes - 2 - 3));
  EXPECT_EQ(visu.Affichees()[0], "1");
  EXPECT_EQ(visu.Affichees()[1], "2");
  EXPECT_EQ(visu.Affichees()[2], "3");
  EXPECT_EQ(visu.Affichees()[3], "");
  EXPECT_EQ(visu.Affichees()[static_cast<std::size_t>(2 + heuresLundi)], "4");
  EXPECT_EQ(visu.Affichees()[static_cast<std::size_t>(2 + heures)], "6");
  EXPECT_EQ(visu.Genre(2 + heures), TModeleVisuImportationPlanning::TGenreColonne::Queue);
  ASSERT_EQ(visu.NombreLignes(), 1);
  EXPECT_EQ(visu.CelluleGrille(2, 1).Texte, "6A");
  EXPECT_EQ(visu.CelluleGrille(2 + heuresLundi, 1).Texte, "6B");
  EXPECT_TRUE(visu.CelluleGrille(3, 1).FondListe);
  EXPECT_TRUE(visu.HeureSansChamp(3));
  EXPECT_FALSE(visu.HeureSansChamp(2));
  EXPECT_FALSE(visu.JourSansColonne(3));
  EXPECT_TRUE(visu.JourSansColonne(2 + 2 * heuresLundi));

  // Two hours (60 pixels) by the short name, three by the long one.
  EXPECT_EQ(visu.NomJour(2, 60), import.ChampGrille(0)->NomJourCourt());
  EXPECT_EQ(visu.NomJour(2, 90), import.ChampGrille(0)->NomJourLong());

  // The menu lists the fields outside the grid only; a leading head opens it.
  for (const auto& e : visu.Menu().Enfants) {
    if (e.Champ != nullptr) EXPECT_TRUE(TImportEnColonnesPlanning::EstHorsGrille(e.Champ));
  }
  EXPECT_FALSE(visu.CliquerEnteteGrille(2));
  ASSERT_TRUE(visu.CliquerEnteteGrille(1));
  ASSERT_TRUE(visu.Choisir(nullptr));
  EXPECT_EQ(visu.TexteEntete("2"), TexteTraduit("WinImportExportChampIgnoreC"));
  EXPECT_EQ(Enregistree(), avant);
}

TEST_F(VisuPlanning, DoubleClicsSurUnJourEtUneHeure) {
  TImportEnColonnesPlanning import(cibles.get(), cours.get());
  Preparer(import, "Maths;DUPONT/Jean;6A;6B;6C");
  TModeleVisuImportationPlanning visu;
  visu.Visualiser(source.get(), &correspondance, &import);
  const int heures = import.NombreChampsGrille();

  // Monday has one hour mapped: all its hours lose theirs, Tuesday's move left.
  visu.BasculerJour(2);
  EXPECT_EQ(correspondance.ColonneDeChamp(import.ChampGrille(0)), "");
  EXPECT_EQ(correspondance.ColonneDeChamp(mardi1), "3");
  EXPECT_EQ(correspondance.ColonneDeChamp(mardi2), "4");
  EXPECT_EQ(correspondance.ChampDeColonne("5"), nullptr);
  EXPECT_EQ(visu.NombreColonnesGrille(), 2 + heures + (colonnes - 2 - 2));
  EXPECT_TRUE(visu.JourSansColonne(2));
  EXPECT_EQ(visu.CelluleGrille(2 + heuresLundi, 1).Texte, "6A");

  // Again: each Monday hour takes a column, Tuesday's move right after them.
  visu.BasculerJour(2);
  for (int h = 0; h < heuresLundi; ++h) {
    EXPECT_EQ(correspondance.ColonneDeChamp(import.ChampGrille(h)), std::to_string(3 + h)) << h;
  }
  EXPECT_EQ(correspondance.ColonneDeChamp(mardi1), std::to_string(3 + heuresLundi));
  EXPECT_EQ(correspondance.ColonneDeChamp(mardi2), std::to_string(4 + heuresLundi));

  // One hour: Monday's second hour off, the later hours one column left.
  visu.BasculerHeure(3);
  EXPECT_EQ(correspondance.ColonneDeChamp(import.ChampGrille(1)), "");
  EXPECT_EQ(correspondance.ColonneDeChamp(mardi2), std::to_string(3 + heuresLundi));
  EXPECT_EQ(visu.NombreColonnesGrille(), 2 + heures + (colonnes - 2 - (heuresLundi + 1)));
}

TEST_F(VisuPlanning, DecalageADroiteBorneParLaDerniereColonne) {
  TImportEnColonnesPlanning import(cibles.get(), cours.get());
  int premier = 0, dernier = 0;
  ASSERT_TRUE(import.BornesJour(import.ChampGrille(0), premier, dernier));
  // Four columns: subject, teacher, Monday's first hour and Tuesday's first.
  Source("Maths;DUPONT/Jean;6A;6B\r\n", 4);
  TChampGrilleZOK* mardi = import.ChampGrille(dernier + 1);
  correspondance.Associer("1", import.Champ(0));
  correspondance.Associer("2", import.Champ(1));
  correspondance.Associer("3", import.ChampGrille(0));
  correspondance.Associer("4", mardi);
  TModeleVisuImportationPlanning visu;
  visu.Visualiser(source.get(), &correspondance, &import);
  EXPECT_EQ(visu.NombreColonnesGrille(), 2 + import.NombreChampsGrille());
  // Monday's second hour takes column 4: Tuesday, the last, loses its column.
  visu.BasculerHeure(3);
  EXPECT_EQ(correspondance.ColonneDeChamp(import.ChampGrille(1)), "4");
  EXPECT_EQ(correspondance.ColonneDeChamp(mardi), "");
  EXPECT_EQ(correspondance.ColonneDeChamp(import.ChampGrille(0)), "3");
  EXPECT_EQ(visu.NombreColonnesGrille(), 2 + import.NombreChampsGrille());
}

}  // namespace
}  // namespace brevanor
