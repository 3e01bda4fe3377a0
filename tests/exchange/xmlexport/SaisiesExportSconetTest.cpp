// The SCONET format rules and the pick windows' model over a school built by the product's
// orders: entries marked by their code's length or by the value chosen beside them, the
// lists' contents (empty labels, the three civility lines), the entries saved through the
// lists' orders (created through "<Nouveau>", cut to the list's limits), and refusals.
#include "exchange/xmlexport/SaisiesExportSconet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/EssaisExports.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Regimes.h"
#include "model/administration/Villes.h"
#include "model/establishment/RelationsProfessionSituation.h"
#include "model/orders/ProceduresGenres.h"
#include "model/people/Pays.h"

namespace brevanor {
namespace {

using A = TAffZOK_ExportElevesSCONET;

// Every entry's number is read from its table right after the order that creates it, because the
// tests use an order's result only as success or failure. Another creation on the same table must
// not come between the two.
class SaisiesExportSconet : public essai::TEssaiExports {
 protected:
  // The inherited SetUp runs first because the orders below need its base. The three professions
  // cover the three answers of the check: Cadre has a code and a relation with Situation, Ouvrier
  // has a code but no relation, SansCode has no code.
  void SetUp() override {
    essai::TEssaiExports::SetUp();
    ASSERT_TRUE(CreerPays(base, "France", "Française", "100", nullptr));
    France = NumeroCourantTable(TPays::Table(base));
    ASSERT_TRUE(CreerPays(base, "Belgique", "Belge", "131", nullptr));
    Belgique = NumeroCourantTable(TPays::Table(base));
    Situation = Liste(GenreSituation, "Marié", "1");
    Cadre = Liste(GenreProfession, "Cadre", "33");
    Ouvrier = Liste(GenreProfession, "Ouvrier", "12");
    SansCode = Liste(GenreProfession, "Retraité", "");
    ASSERT_TRUE(CreerRelationProfessionSituation(base, Cadre, Situation, nullptr));
  }
  // ModifierCodeGEP gets no entry number, so it has to follow the creation directly to reach the
  // new entry; an empty code skips it and leaves the entry without one. The checks are EXPECT
  // because an ASSERT cannot be used in a function that returns a value.
  std::uint32_t Liste(const TGenreTable& genre, const char* libelle, const char* code) {
    EXPECT_TRUE(TListeLibellee::Creer(genre, base, libelle, nullptr)) << libelle;
    if (*code != 0) EXPECT_TRUE(TListeLibellee::ModifierCodeGEP(genre, base, code, nullptr));
    return NumeroCourantTable(TListeLibellee::Table(genre, base));
  }
  // Each text is written with the size of its own field as the limit. The INSEE code goes in as
  // given, so a test can create a town whose code has four characters.
  std::uint32_t Ville(const char* libelle, const char* insee) {
    TypeVille v;
    EcrireTexteCourt(&v.Libelle, sizeof v.Libelle.Caracteres, libelle);
    EcrireTexteCourt(&v.CodeCommuneInsee, sizeof v.CodeCommuneInsee.Caracteres, insee);
    EXPECT_TRUE(CreerVilleSurModele(base, v, nullptr));
    return NumeroCourantTable(TVille::Table(base));
  }
  // Finds the line of an entry by its number, so the tests do not depend on how the list is
  // sorted. Gives -1 when no line has it; a caller that converts the result to index Elements
  // needs the entry to be in the filled list.
  static int Ligne(const TModeleSelecFormatSconet& m, std::uint32_t numero) {
    for (std::size_t i = 0; i < m.Elements.size(); ++i)
      if (m.Elements[i].Numero == numero) return static_cast<int>(i);
    return -1;
  }

  // 0 stands for no entry, the same number the "<Nouveau>" line carries.
  std::uint32_t France = 0, Belgique = 0, Situation = 0, Cadre = 0, Ouvrier = 0, SansCode = 0;
};

TEST_F(SaisiesExportSconet, LesProfessionsSelonLeurCodeEtLaSituation) {
  // The third argument is the value chosen beside the list: a situation for professions, a country
  // for towns.
  TModeleSelecFormatSconet m(base, TListeSconet::Profession, Situation);
  // The stale 7 shows that Remplir clears the selection it receives when nothing has been chosen
  // yet.
  std::vector<int> selection{7};
  const int lignes = m.Remplir(selection);
  ASSERT_EQ(lignes, static_cast<int>(m.Elements.size()));
  EXPECT_TRUE(selection.empty());
  ASSERT_EQ(m.Elements.front().Numero, 0u);
  EXPECT_EQ(m.Elements.front().Libelle, "<Nouveau>");
  const TStyleSelecSconet gras = m.Style(Ligne(m, Cadre)), orange = m.Style(Ligne(m, Ouvrier)),
                          rouge = m.Style(Ligne(m, SansCode));
  EXPECT_TRUE(gras.Gras);
  EXPECT_EQ(gras.Couleur, clBlack);
  EXPECT_FALSE(orange.Gras || orange.Italique);
  // The low byte of the colour is its red part: 0x00A5FF is red 255, green 165, blue 0, hence
  // orange.
  EXPECT_EQ(orange.Couleur, TColor{0x00A5FF});
  EXPECT_TRUE(rouge.Italique);
  EXPECT_EQ(rouge.Couleur, clRed);
  // The same checks answer the correction window.
  EXPECT_EQ(A::VerifierProfession(base, Cadre, Situation), 0);
  // 0 means a code and a relation, 1 no usable code, 2 a good code without a relation to the value
  // beside it. Ouvrier has "12" but was never linked to Situation, so it gets 2.
  EXPECT_EQ(A::VerifierProfession(base, Ouvrier, Situation), 2);
  EXPECT_EQ(A::VerifierProfession(base, SansCode, Situation), 1);
  // The same relation read from the other side: the situation comes first and the profession is
  // the value beside it.
  EXPECT_EQ(A::VerifierSituation(base, Situation, Cadre), 0);
  EXPECT_EQ(A::VerifierSituation(base, Situation, Ouvrier), 2);
  // The last choice is selected again at the next fill.
  ASSERT_TRUE(m.Choisir(Ligne(m, Ouvrier)));
  (void)m.Remplir(selection);
  // The expected line is looked up after the second fill, so the check holds even if the entry has
  // moved.
  EXPECT_EQ(selection, std::vector<int>{Ligne(m, Ouvrier)});
}

TEST_F(SaisiesExportSconet, LesVillesDeNaissanceSelonLePays) {
  // The two codes differ in length, four characters against five, so beside the same country the
  // two towns get different answers.
  const std::uint32_t lille = Ville("Lille", "5935"), paris = Ville("Paris", "75056");
  EXPECT_TRUE(A::VerifierVilleNaissance(base, lille, France));
  EXPECT_FALSE(A::VerifierVilleNaissance(base, paris, France));
  EXPECT_FALSE(A::VerifierVilleNaissance(base, lille, Belgique));
  EXPECT_FALSE(A::VerifierVilleNaissance(base, lille, 0));
  EXPECT_TRUE(A::VerifierVilleNaissance(base, 0, Belgique));  // no town: no label
  // Two models over the same base differ only in the country: Lille has state 1 beside France and
  // 0 beside Belgique.
  TModeleSelecFormatSconet france(base, TListeSconet::Ville, France), belgique(base, TListeSconet::Ville, Belgique);
  std::vector<int> s;
  (void)france.Remplir(s);
  (void)belgique.Remplir(s);
  EXPECT_EQ(france.Elements[static_cast<std::size_t>(Ligne(france, lille))].Etat, 1);
  EXPECT_EQ(belgique.Elements[static_cast<std::size_t>(Ligne(belgique, lille))].Etat, 0);
  EXPECT_EQ(france.Elements[static_cast<std::size_t>(Ligne(france, paris))].Etat, 0);
}

// Codes are measured in characters, not bytes: the last case is five "é", ten bytes in UTF-8, and
// passes as a town code. "2A004" shows that letters are accepted, and a national number is either
// empty or eleven characters long.
TEST_F(SaisiesExportSconet, LesLongueursDesCodes) {
  struct TCas {
    // The rules are static members, so their addresses fit a plain function pointer and one table
    // can hold them all.
    bool (*Regle)(std::string_view);
    const char* Code;
    bool Valide;
  } cas[] = {{&A::CodeRegimeValide, "2", true},       {&A::CodeRegimeValide, "", false},
             {&A::CodeRegimeValide, "123", false},    {&A::CodePaysListeValide, "1", true},
             {&A::CodePaysListeValide, "1234", false}, {&A::CodePaysEleveValide, "13", false},
             {&A::CodePaysEleveValide, "131", true},  {&A::CodeProvenanceValide, "12", false},
             {&A::NumeroNationalValide, "", true},    {&A::NumeroNationalValide, "1234567890", false},
             {&A::NumeroNationalValide, "12345678901", true}, {&A::CodeVilleValide, "2A004", true},
             {&A::CodeVilleValide, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true}};
  for (const auto& k : cas) EXPECT_EQ(k.Regle(k.Code), k.Valide) << k.Code;
  // In the country list a code of one character is good; as a student's country it is not.
  const std::uint32_t court = [&] {
    EXPECT_TRUE(CreerPays(base, "Ailleurs", "", "9", nullptr));
    return NumeroCourantTable(TPays::Table(base));
  }();
  // No value is passed for this list: a country's state depends on its own code alone.
  TModeleSelecFormatSconet pays(base, TListeSconet::Pays);
  std::vector<int> s;
  (void)pays.Remplir(s);
  EXPECT_EQ(pays.Elements[static_cast<std::size_t>(Ligne(pays, court))].Etat, 0);
  EXPECT_FALSE(A::PaysEleveValide(base, court));
  EXPECT_TRUE(A::PaysEleveValide(base, Belgique));
}

TEST_F(SaisiesExportSconet, UnLibelleSaisiSurNouveauCreeLArticle) {
  TModeleSelecFormatSconet m(base, TListeSconet::Profession, Situation);
  std::vector<int> s;
  (void)m.Remplir(s);
  // The column and the text start with values that differ from the expected ones, so the checks
  // below prove that PeutEditer sets them.
  int colonne = 0, longueur = 0;
  std::string texte = "x";
  ASSERT_TRUE(m.PeutEditer(0, colonne, texte, longueur));
  EXPECT_EQ(colonne, 1);  // "<Nouveau>" edits its label
  EXPECT_EQ(texte, "");
  EXPECT_EQ(longueur, 40);
  // Column 0 is the code, yet on "<Nouveau>" the text becomes the label and the code stays empty.
  // The result 1 means saved, 2 that nothing was.
  EXPECT_EQ(m.Saisir(0, 0, "Artisan"), 1);
  const std::uint32_t n = NumeroCourantTable(TListeLibellee::Table(GenreProfession, base));
  EXPECT_EQ(TListeLibellee::GetLibelle(GenreProfession, base, n), "Artisan");
  EXPECT_EQ(TListeLibellee::GetCodeGEP(GenreProfession, base, n), "");
  // Its code then typed in its code cell.
  (void)m.Remplir(s);
  // The number identifies the entry across fills, while its line depends on the list's order;
  // hence the new lookup after Remplir.
  const int ligne = Ligne(m, n);
  ASSERT_GE(ligne, 0);
  EXPECT_EQ(m.Elements[static_cast<std::size_t>(ligne)].Etat, 1);
  EXPECT_EQ(m.Saisir(ligne, 0, "21"), 1);
  EXPECT_EQ(TListeLibellee::GetCodeGEP(GenreProfession, base, n), "21");
  // An empty or unchanged text, or a label another profession has, saves nothing.
  EXPECT_EQ(m.Saisir(ligne, 0, ""), 2);
  EXPECT_EQ(m.Saisir(ligne, 1, "Artisan"), 2);
  EXPECT_EQ(m.Saisir(ligne, 1, "Cadre"), 2);
  EXPECT_EQ(TListeLibellee::GetLibelle(GenreProfession, base, n), "Artisan");
}

TEST_F(SaisiesExportSconet, LesArticlesCreesSontCoupesAuxLimitesDeLaListe) {
  const std::string long35(35, 'x');
  // Number 0 asks for a creation; each text is followed by its limit. With limits 3 and 30, "1234"
  // is kept as "123" and the 35 letters as 30.
  const std::uint32_t pays = A::Valider(base, TListeSconet::Pays, {0, "1234", 3, long35, 30, 0});
  ASSERT_NE(pays, 0u);
  EXPECT_EQ(TPays::GetNom(base, pays), std::string(30, 'x'));
  EXPECT_EQ(TPays::GetCode(base, pays), "123");
  const std::uint32_t provenance = A::Valider(base, TListeSconet::Provenance, {0, "12", 1, "Lycée", 40, 0});
  ASSERT_NE(provenance, 0u);
  EXPECT_EQ(TListeLibellee::GetCodeGEP(GenreProvenance, base, provenance), "1");
  // A country changed by number: its name and code.
  EXPECT_EQ(A::Valider(base, TListeSconet::Pays, {Belgique, "132", 3, "Belgique", 30, 0}), Belgique);
  // A number other than 0 changes that entry and comes back as the result, so no second country is
  // created.
  EXPECT_EQ(TPays::GetCode(base, Belgique), "132");
  // Civilities and establishments take no change.
  EXPECT_EQ(A::Valider(base, TListeSconet::Civilite, {0, "", 0, "Dr", 0, 0}), 0u);
}

TEST_F(SaisiesExportSconet, LesListesEtLeursLignes) {
  std::vector<int> s;
  // Three civility lines: the default ones found, the others empty; none is editable.
  TModeleSelecFormatSconet civilites(base, TListeSconet::Civilite);
  EXPECT_EQ(civilites.Remplir(s), 3);
  // Lines numbered 0 are the empty ones and have no label to check.
  for (const auto& e : civilites.Elements)
    if (e.Numero != 0) EXPECT_TRUE(A::CiviliteValide(e.Libelle)) << e.Libelle;
  int colonne = 1, longueur = 0;
  std::string texte;
  EXPECT_FALSE(civilites.PeutEditer(0, colonne, texte, longueur));

  TModeleSelecFormatSconet etablissements(base, TListeSconet::Etablissement);
  // Only a minimum is checked, since the school comes from the inherited fixture and its number of
  // establishments is not fixed here.
  EXPECT_GE(etablissements.Remplir(s), 1);
  EXPECT_NE(etablissements.Elements.front().Numero, 0u);  // no "<Nouveau>"
  EXPECT_TRUE(A::EtablissementValide(base, etablissements.Elements.front().Numero));
  EXPECT_FALSE(A::EtablissementValide(base, 999));
}

}  // namespace
}  // namespace brevanor
