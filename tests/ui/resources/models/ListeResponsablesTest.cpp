// The guardian lists' contents on a school built through the orders: the sources chosen by the
// options, the order on two sort columns and the name order, the cells' values and flags, the
// row reads, the counts, the sort columns' fallbacks and the extraction marks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/resources/models/OutilsResponsables.h"
#include "ui/resources/models/ColonnesListes.h"

#include "ui/resources/models/ReglagesListes.h"
#include "ui/resources/models/TriListes.h"

namespace brevanor::test {
namespace {

using Numeros = std::vector<std::uint32_t>;

class ListeResponsablesEssai : public BaseResponsablesEssai {
 protected:
  void SetUp() override {
    BaseResponsablesEssai::SetUp();
    genre = TGenreListeResponsables(Base, &sources);
    martin = Responsable("MARTIN", "Paul", "3 rue");
    durand = Responsable("DURAND", "Anne", "1 rue");
    martinB = Responsable("MARTIN", "Alice", "2 rue");
    blanc = Responsable("BLANC", "Zoe", "4 rue");
  }
  Numeros Remplir(std::uint8_t options, std::uint8_t tri1 = ColonneResponsableNom,
                  std::uint8_t tri2 = ColonneResponsablePrenom) {
    RemplirListeResponsables(contenu, tri1, tri2, options);
    return contenu.RessourcesTriees();
  }
  void Modifier(std::uint32_t r, const char* ordre, std::uint32_t valeur) {
    TResultatParCode* res = nullptr;
    EXPECT_TRUE(ModifierChampResponsableNumero(Base, r, ordre, valeur, &res));
    Liberer(res);
  }
  void ModifierTexte(std::uint32_t r, const char* ordre, const std::string& texte) {
    ASSERT_TRUE(TAccesResponsables::Table(Base)->AllerA(r));
    TResultatParCode* res = nullptr;
    EXPECT_TRUE(ModifierChampResponsable(Base, ordre, texte, &res));
    Liberer(res);
  }
  TFaussesSourcesResponsables sources;
  TGenreListeResponsables genre{nullptr, &sources};  // on the base once it is made
  TContenuListe contenu{genre};
  std::uint32_t martin = 0, durand = 0, martinB = 0, blanc = 0;
};

TEST_F(ListeResponsablesEssai, TheOptionsChooseOneSource) {
  sources.Choisis = {martin, 9999, durand, martin};  // a gone guardian and a repeat are left out
  sources.Liste = {blanc};
  SetExtraitResponsable(Base, martinB, true);
  SetExtraitResponsable(Base, blanc, true);
  const Numeros extraits{blanc, martinB}, selection{durand, martin}, tous{blanc, durand, martinB, martin};
  const struct {
    std::uint8_t options;
    Numeros attendus;
    std::uint8_t sources;
  } cas[] = {
      {0, extraits, SourceExtraits},          // no source: the extracted guardians
      {SourceExtraits, extraits, SourceExtraits},
      {1, selection, SourceSelection},
      {9, selection, SourceSelection},        // the selection wins over all
      {1 | 2 | 16, selection, SourceSelection},
      {2, {blanc}, SourceMarques},
      {2 | 8, {blanc}, SourceMarques},
      {8, tous, SourceTous},
      {8 | 16, tous, SourceTous},
      {8 | ListeLectureSeule, tous, SourceTous | ListeLectureSeule},
      {4, {}, SourceRencontres},              // no meeting session: none
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Remplir(c.options), c.attendus) << int(c.options);
    EXPECT_EQ(contenu.Sources, c.sources) << int(c.options);
  }
  ViderListeResponsables(contenu);
  EXPECT_FALSE(contenu.Existe());
}

TEST_F(ListeResponsablesEssai, TwoSortColumnsThenTheNameOrder) {
  // Name then first names: the two MARTIN by their first names.
  EXPECT_EQ(Remplir(SourceTous), (Numeros{blanc, durand, martinB, martin}));
  // Equal sort texts (one address 2 for all) follow the guardians' name order.
  for (std::uint32_t r : {martin, durand, martinB, blanc}) ModifierTexte(r, "TOrdreModifierAdresse2Responsable", "Bat A");
  EXPECT_EQ(Remplir(SourceTous, ColonneResponsableAdresse2, ColonneResponsableAdresse3),
            (Numeros{blanc, durand, martinB, martin}));
  // Case is ignored on the text keys.
  ModifierTexte(durand, "TOrdreModifierAdresse2Responsable", "bat b");
  ModifierTexte(blanc, "TOrdreModifierAdresse2Responsable", "Bat C");
  EXPECT_EQ(Remplir(SourceTous, ColonneResponsableAdresse2, ColonneResponsableNom),
            (Numeros{martinB, martin, durand, blanc}));
  // The guardians without SMS first (number key 0 before 1), then the second column.
  Modifier(durand, "TOrdreModifierAvecSMSResponsable", 1);
  Modifier(martinB, "TOrdreModifierAvecSMSResponsable", 1);
  EXPECT_EQ(Remplir(SourceTous, ColonneResponsableAvecSMS, ColonneResponsablePrenom),
            (Numeros{martin, blanc, martinB, durand}));
  // Sorting again on other columns, on the rows kept.
  TrierContenuResponsables(contenu, ColonneResponsablePrenom, ColonneResponsableNom);
  EXPECT_EQ(contenu.RessourcesTriees(), (Numeros{martinB, durand, martin, blanc}));
  EXPECT_EQ(contenu.CritereTri, ColonneResponsablePrenom);
  EXPECT_EQ(contenu.CritereTri2, ColonneResponsableNom);
  // The typed-text search on the first key.
  EXPECT_EQ(contenu.RechercherTexte("an"), 2u);
  EXPECT_EQ(contenu.RechercherTexte("P"), 3u);
  EXPECT_EQ(contenu.RechercherTexte("zz"), contenu.NombreLignes());
}

// The guardians' sort runner hands the registered contents the two screen columns.
TEST_F(ListeResponsablesEssai, TheGuardianRunnerSortsTheRegisteredContentsOnItsTwoColumns) {
  Remplir(SourceTous);
  TTrisListes tris;
  TReglagesListes reglages;
  InitialiserReglagesListes(reglages);
  EnregistrerTriResponsables(tris.Trieurs, contenu);
  reglages.CritereTriResponsables1 = ColonneResponsablePrenom;
  reglages.CritereTriResponsables2 = ColonneResponsableNom;
  EtatTriResponsables().TriAFaire = true;
  TrierListeResponsables(tris, reglages, 0, false, true);
  EXPECT_EQ(contenu.RessourcesTriees(), (Numeros{martinB, durand, martin, blanc}));
  EXPECT_EQ(EtatTriResponsables().ColonneTri1, ColonneResponsablePrenom);
  EXPECT_FALSE(EtatTriResponsables().TriAFaire);
  EtatTriResponsables() = TEtatTriResponsables{};
}

TEST_F(ListeResponsablesEssai, CellValuesAndTheirFlags) {
  Modifier(martin, "TOrdreModifierAdressePriveeResponsable", 1);
  Remplir(SourceTous);
  const std::uint32_t p = contenu.PositionDeRessource(martin);
  const std::map<std::int32_t, std::string> textes{
      {ColonneResponsableCivilite, "Mme"}, {ColonneResponsableNom, "MARTIN"}, {ColonneResponsablePrenom, "Paul"},
      {ColonneResponsableAdresse1, "3 rue"}, {ColonneResponsableVille, ""}, {ColonneResponsablePays, ""},
      {ColonneResponsableAvecSMS, ""}, {ColonneResponsableAdressePrivee, ""}};
  for (const auto& [colonne, texte] : textes) {
    TValeurCelluleResponsable v;
    v.Vide = true;
    TexteCelluleResponsable(genre, contenu, p, colonne, v);
    EXPECT_EQ(v.Texte, texte) << colonne;
    EXPECT_FALSE(v.Vide) << colonne;  // a guardian cell is never empty
    EXPECT_FALSE(v.LectureSeule) << colonne;
    EXPECT_EQ(v.Alignement, AlignementGauche);
  }
  TValeurCelluleResponsable v;
  TexteCelluleResponsable(genre, contenu, p, ColonneResponsableAdressePrivee, v);
  EXPECT_EQ(v.Nombre, 1);
  TexteCelluleResponsable(genre, contenu, p, ColonneResponsableAvecSMS, v);
  EXPECT_EQ(v.Nombre, 0);
  // A column outside the table; a missing row keeps the caller's emptiness.
  TexteCelluleResponsable(genre, contenu, p, 17, v);
  EXPECT_TRUE(v.Texte.empty());
  EXPECT_TRUE(v.LectureSeule);
  v = {};
  v.Vide = true;
  v.Texte = "x";
  v.LectureSeule = false;
  TexteCelluleResponsable(genre, contenu, 99, ColonneResponsableNom, v);
  EXPECT_TRUE(v.Texte.empty());
  EXPECT_TRUE(v.LectureSeule);
  EXPECT_TRUE(v.Vide);
  // The read-only option.
  Remplir(SourceTous | ListeLectureSeule);
  TexteCelluleResponsable(genre, contenu, 1, ColonneResponsableNom, v);
  EXPECT_TRUE(v.LectureSeule);
  // The hint and the continue answer (no guardian cell is empty: past the last row).
  EXPECT_EQ(TexteBulleResponsable(genre, contenu, "ColResponsableNom", 1), "BLANC");
  EXPECT_EQ(TexteBulleResponsable(genre, contenu, "ColProfNom", 1), "");
  EXPECT_EQ(ProchaineCelluleVideResponsable(genre, contenu, ColonneResponsableNom, 1), 4);
  // Reading cells keeps the guardian table's current record.
  ASSERT_TRUE(TAccesResponsables::Table(Base)->AllerA(durand));
  TexteCelluleResponsable(genre, contenu, 4, ColonneResponsableNom, v);
  EXPECT_EQ(TypeQo::ArticleCourant(TAccesResponsables::Table(Base)->Curseur()), durand);
}

TEST_F(ListeResponsablesEssai, RowsByGuardianCountsAndTheDisplayedRows) {
  SetExtraitResponsable(Base, durand, true);
  SetExtraitResponsable(Base, martin, true);
  Remplir(0);
  TRessourceLigneResponsable r;
  EXPECT_TRUE(RessourceDeLigneResponsable(contenu, martin, r));
  EXPECT_EQ(r.Ressource, martin);
  EXPECT_EQ(r.RessourceAffichee, martin);
  EXPECT_EQ(TypeQo::ArticleCourant(TAccesResponsables::Table(Base)->Curseur()), martin);
  EXPECT_FALSE(RessourceDeLigneResponsable(contenu, blanc, r));
  EXPECT_EQ(r.Ressource, 0u);
  EXPECT_EQ(TypeQo::ArticleCourant(TAccesResponsables::Table(Base)->Curseur()), martin);  // the row kept
  const TComptesListe c = CompterListeResponsables(Base, contenu, 1);
  EXPECT_EQ(c.Total, 4u);
  EXPECT_EQ(c.Lignes, 2u);
  EXPECT_EQ(c.Selectionnees, 1u);
  EXPECT_EQ(TousLesResponsablesListe(genre), (Numeros{blanc, durand, martinB, martin}));
  // A guardian deleted: its row dropped by the update.
  TResultatParCode* res = nullptr;
  ASSERT_TRUE(TAccesResponsables::Table(Base)->AllerA(durand));
  ASSERT_TRUE(SupprimerResponsableCourant(Base, true, &res));
  Liberer(res);
  contenu.RetirerDisparus();
  EXPECT_EQ(contenu.RessourcesTriees(), (Numeros{martin}));
  // The selection: rows to guardians and back.
  TypeTableauIndices lus;
  const std::uint32_t positions[] = {1};
  contenu.LireSelection(positions, true, lus);
  ASSERT_EQ(lus.Nombre(), 1u);
  EXPECT_EQ(contenu.PositionsDeRessources(Numeros{martin, blanc}), (Numeros{1}));
}

TEST_F(ListeResponsablesEssai, ASortedColumnTakenOutFallsBack) {
  const struct {
    std::uint8_t tri1, tri2, retiree, attendu1, attendu2;
  } cas[] = {
      {5, 3, 5, 2, 3}, {5, 2, 5, 3, 2}, {2, 5, 5, 2, 3}, {3, 5, 5, 3, 2}, {5, 6, 4, 5, 6}, {2, 3, 2, 2, 3},
  };
  for (const auto& c : cas) {
    TEtatTriResponsables etat{c.tri1, c.tri2, false};
    RetirerColonneTriResponsables(etat, c.retiree);
    EXPECT_EQ(etat.ColonneTri1, c.attendu1) << int(c.tri1) << " " << int(c.tri2) << " " << int(c.retiree);
    EXPECT_EQ(etat.ColonneTri2, c.attendu2) << int(c.tri1) << " " << int(c.tri2) << " " << int(c.retiree);
  }
}

TEST_F(ListeResponsablesEssai, ExtractionBySelection) {
  sources.Choisis = {durand};
  SetExtraitResponsable(Base, martin, true);
  SetExtraitResponsable(Base, durand, true);
  const auto extraits = [&] {
    Numeros n;
    for (std::uint32_t r : {martin, durand, martinB, blanc})
      if (genre.EstExtrait(r)) n.push_back(r);
    return n;
  };
  ASSERT_TRUE(ExtraireResponsables(genre, 2));  // extracted and not selected
  EXPECT_EQ(extraits(), (Numeros{martin}));
  ASSERT_TRUE(ExtraireResponsables(genre, 3));  // extracted or selected
  EXPECT_EQ(extraits(), (Numeros{martin, durand}));
  ASSERT_TRUE(ExtraireResponsables(genre, 1));  // the selection only
  EXPECT_EQ(extraits(), (Numeros{durand}));
  ASSERT_TRUE(ExtraireResponsables(genre, 0));
  EXPECT_EQ(extraits(), (Numeros{martin, durand, martinB, blanc}));
  ExtraireTousResponsables(Base, false);
  EXPECT_EQ(extraits(), Numeros{});
  // A class without students: no guardian marked.
  ExtraireTousResponsables(Base, true);
  ExtraireResponsablesDesEleves(genre, Ecole.Classes.front());
  EXPECT_EQ(extraits(), Numeros{});
}

TEST_F(ListeResponsablesEssai, TheGhostTextAndTheColumnIdentifiers) {
  EXPECT_EQ(InfoFantomeResponsables(genre), "");
  sources.Choisis = {martin};
  EXPECT_EQ(InfoFantomeResponsables(genre), "Mme Paul MARTIN");
  sources.Choisis = {martin, durand};
  EXPECT_EQ(InfoFantomeResponsables(genre), TraduireOuCle("WinAffSalleselection"));
  for (std::size_t c = 0; c < ColonnesResponsables.size(); ++c)
    EXPECT_EQ(NumeroColonneResponsable(ColonnesResponsables[c]), static_cast<std::int32_t>(c));
  EXPECT_EQ(NumeroColonneResponsable("ColResponsableInconnue"), -1);
  // The conversions: a guardian stands for itself with genre 0.
  std::uint32_t element = 7;
  EXPECT_TRUE(RessourceVersElementResponsable(static_cast<std::int32_t>(martin), 0, martin, element, 0));
  EXPECT_EQ(element, martin);
  EXPECT_FALSE(RessourceVersElementResponsable(static_cast<std::int32_t>(martin), 0, durand, element, 0));
}

}  // namespace
}  // namespace brevanor::test
