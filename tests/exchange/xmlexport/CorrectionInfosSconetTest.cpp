// The correction of the SCONET refusals over a school built by the product's orders: the lines
// of a category and their marks, corrections stored through the field orders (the line showing
// what the base kept), the same town given to several students, the extraction, the sort of
// the birth dates, and the window's titles, explanations and columns.
#include "exchange/xmlexport/CorrectionInfosSconet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/EssaisExports.h"
#include "model/administration/Villes.h"
#include "model/courses/Eleves.h"
#include "model/orders/ProceduresGenres.h"
#include "model/people/Pays.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/reference/Etablissements.h"
#include "platform/Dates.h"

namespace brevanor {
namespace {

using C = TColonneCorrection;

class CorrectionInfosSconet : public essai::TEssaiExports {
 protected:
  // The parent's SetUp runs first because the creations below need its base. Countries and towns
  // come before the students, whose records store their numbers.
  void SetUp() override {
    essai::TEssaiExports::SetUp();
    ASSERT_TRUE(CreerPays(base, "France", "Française", "100", nullptr));
    // The number is read straight after the creation, because the next creation in the same table
    // makes another record current.
    France = NumeroCourantTable(TPays::Table(base));
    ASSERT_TRUE(CreerPays(base, "Belgique", "Belge", "131", nullptr));
    Belgique = NumeroCourantTable(TPays::Table(base));
    // Lille gets a four-character code and Paris a five-character one. That difference decides
    // which lines are marked in the birth town test.
    Lille = Ville("Lille", "5935");
    Paris = Ville("Paris", "75056");
    Anne = Eleve("ANNE", platform::EncoderDate(1995, 2, 1), France);
    Bruno = Eleve("BRUNO", platform::EncoderDate(1994, 12, 31), Belgique);
    Claire = Eleve("CLAIRE", platform::EncoderDate(1995, 1, 15), France);
  }
  std::uint32_t Ville(const char* libelle, const char* insee) {
    TypeVille v;
    EcrireTexteCourt(&v.Libelle, sizeof v.Libelle.Caracteres, libelle);
    EcrireTexteCourt(&v.CodeCommuneInsee, sizeof v.CodeCommuneInsee.Caracteres, insee);
    // EXPECT is used because ASSERT needs a function returning void. A failed creation is
    // reported, and the helper still returns a number.
    EXPECT_TRUE(CreerVilleSurModele(base, v, nullptr));
    return NumeroCourantTable(TVille::Table(base));
  }
  // Each student is born in Lille and has the same first name, so only name, date and country tell
  // them apart. The record starts from the blank model of the main establishment.
  std::uint32_t Eleve(const char* nom, double date, std::uint32_t pays) {
    TypeEleve e = TEleve::Vierge(base, TEtablissement::NumeroPrincipal(base));
    EcrireTexteCourt(&e.Nom, 25, nom);
    EcrireTexteCourt(&e.Prenom, 25, "Zoé");
    e.Date = date;
    e.PaysNaissance = pays;
    e.VilleNaissance = Lille;
    EXPECT_TRUE(TEleve::CreerSurModele(base, e));
    return NumeroCourantTable(TEleve::Table(base));
  }
  // Reads the record again from the base, so that an assertion on it checks what was stored and
  // not what the line displays.
  TypeEleve Lu(std::uint32_t n) {
    TypeEleve e;
    EXPECT_TRUE(TEleve::LireArticle(base, n, e));
    return e;
  }
  std::string NumeroNational(std::uint32_t n) {
    const TypeEleve e = Lu(n);
    return LireTexteCourt(&e.NumeroNational);
  }
  std::string Nom(std::uint32_t n) {
    const TypeEleve e = Lu(n);
    return LireTexteCourt(&e.Nom);
  }
  // The line at a display row.
  const TypeAffichageExportElevesSCONET& Ligne(const TModeleCorrectionInfosSconet& m, int rang) {
    // A row is a place on the screen, and sorting changes which table position it shows. The row
    // must therefore go through PositionALaLigne before the article is fetched. The reference
    // points into the model's table, so read it again after a correction or a sort.
    return *m.Table.Article(m.Table.PositionALaLigne(rang));
  }
  std::vector<std::string> Noms(const TModeleCorrectionInfosSconet& m) {
    std::vector<std::string> noms;
    for (int i = 0; i < static_cast<int>(m.Table.Nombre()); ++i) noms.push_back(Ligne(m, i).Nom);
    return noms;
  }

  std::uint32_t France = 0, Belgique = 0, Lille = 0, Paris = 0, Anne = 0, Bruno = 0, Claire = 0;
};

TEST_F(CorrectionInfosSconet, LeNumeroNationalResteRougeTantQuIlEstFaux) {
  TModeleCorrectionInfosSconet m(base);
  m.Initialiser(1, {Anne});
  ASSERT_EQ(m.Table.Nombre(), 1u);
  EXPECT_EQ(m.Table.TitreInfo1, "N° National");
  EXPECT_TRUE(m.Editable(C::Info1));
  EXPECT_FALSE(m.Editable(C::Nom));
  EXPECT_EQ(m.LongueurEdition(C::Info1), 15);
  // A wrong number is stored all the same: ten characters reach the student's record and the mark
  // stays on. Corriger's true therefore means the value was kept, not that it is valid. An empty
  // number and one of eleven characters both clear the mark.
  ASSERT_TRUE(m.Corriger(0, C::Info1, {"1234567890"}));
  EXPECT_EQ(Ligne(m, 0).Texte1, "1234567890");
  EXPECT_EQ(Ligne(m, 0).Invalide, 1);
  EXPECT_EQ(NumeroNational(Anne), "1234567890");
  ASSERT_TRUE(m.Corriger(0, C::Info1, {""}));
  EXPECT_EQ(Ligne(m, 0).Invalide, 0);
  ASSERT_TRUE(m.Corriger(0, C::Info1, {"12345678901"}));
  EXPECT_EQ(Ligne(m, 0).Invalide, 0);
  EXPECT_EQ(NumeroNational(Anne), "12345678901");
}

TEST_F(CorrectionInfosSconet, UnNomCoupeSeVoitTelQuIlEstGarde) {
  TModeleCorrectionInfosSconet m(base);
  m.Initialiser(3, {Anne});
  EXPECT_EQ(Ligne(m, 0).Invalide, 0);  // not red before an edit
  EXPECT_EQ(m.LongueurEdition(C::Nom), 30);
  const std::string trente(30, 'N');
  // The edit accepts 30 characters but the name field keeps 25. The line must show the 25
  // characters kept, otherwise the window would display a name the base doesn't hold.
  ASSERT_TRUE(m.Corriger(0, C::Nom, {trente}));
  EXPECT_EQ(Nom(Anne), std::string(25, 'N'));
  EXPECT_EQ(Ligne(m, 0).Nom, std::string(25, 'N'));
  EXPECT_EQ(Ligne(m, 0).Invalide, 0);
  // A category without editable value edits nothing.
  TModeleCorrectionInfosSconet autre(base);
  autre.Initialiser(10, {Anne});
  EXPECT_FALSE(autre.Corriger(0, C::Nom, {"X"}));
  EXPECT_EQ(Nom(Anne), std::string(25, 'N'));
}

TEST_F(CorrectionInfosSconet, LesDatesSeTrientParJour) {
  TModeleCorrectionInfosSconet m(base);
  m.Initialiser(5, {Anne, Bruno, Claire});
  EXPECT_EQ(Noms(m), (std::vector<std::string>{"ANNE", "BRUNO", "CLAIRE"}));
  // Sorted on the dates: by day (31/12/1994, 15/01/1995, 01/02/1995), not by their texts.
  const std::vector<int> suivies = m.Trier("Info1", {0});
  EXPECT_EQ(Noms(m), (std::vector<std::string>{"BRUNO", "CLAIRE", "ANNE"}));
  EXPECT_EQ(suivies, std::vector<int>{2});  // ANNE's line followed
  EXPECT_EQ(Ligne(m, 0).Texte1, "31/12/1994");
  // A date given: stored as the day, the line's text follows.
  ASSERT_TRUE(m.Corriger(0, C::Info1, {{}, static_cast<std::uint32_t>(platform::EncoderDate(1996, 3, 4))}));
  EXPECT_EQ(Noms(m), (std::vector<std::string>{"CLAIRE", "ANNE", "BRUNO"}));
  EXPECT_EQ(Ligne(m, 2).Texte1, "04/03/1996");
}

TEST_F(CorrectionInfosSconet, LaVilleDonneeATousAvecLePaysDeLaPremiereLigne) {
  TModeleCorrectionInfosSconet m(base);
  // The numbers are given with Bruno first, yet ANNE comes out on row 0: the rows used below
  // follow the displayed order, not the order of this list.
  m.Initialiser(7, {Bruno, Anne, Claire});
  EXPECT_EQ(m.CommandesActives(), std::vector<std::string>{"CmdChangerVilleNaissance"});
  // Lille lacks a character of its town code: red for the students born in France only.
  EXPECT_EQ(Noms(m), (std::vector<std::string>{"ANNE", "BRUNO", "CLAIRE"}));
  EXPECT_EQ(Ligne(m, 0).Invalide, 1);
  EXPECT_EQ(Ligne(m, 1).Invalide, 0);
  std::uint32_t pays = 0;
  // Rows 1 and 2 are BRUNO, born in Belgium, and CLAIRE, born in France. The two countries differ
  // so that the result shows which row supplied it.
  EXPECT_EQ(m.ChoixDeCommande("CmdChangerVilleNaissance", {1, 2}, pays), TModeleCorrectionInfosSconet::TChoix::Ville);
  EXPECT_EQ(pays, Belgique);  // the first selected row's country
  // This command is not among the category's active ones, so there is nothing to choose.
  EXPECT_EQ(m.ChoixDeCommande("CmdChangerRegime", {1}, pays), TModeleCorrectionInfosSconet::TChoix::Aucun);
  // Rows 0 and 2 leave out BRUNO between them, which shows that the town goes to the selected rows
  // and not to a range. The returned rows are those changed. With the five-character code of
  // Paris, ANNE's mark goes out, while the country in Texte2 stays as it was.
  const std::vector<int> lignes = m.AppliquerCommande("CmdChangerVilleNaissance", {0, 2}, Paris);
  EXPECT_EQ(lignes, (std::vector<int>{0, 2}));
  EXPECT_EQ(Lu(Anne).VilleNaissance, Paris);
  EXPECT_EQ(Lu(Claire).VilleNaissance, Paris);
  EXPECT_EQ(Lu(Bruno).VilleNaissance, Lille);
  EXPECT_EQ(Ligne(m, 0).Texte1, "Paris");
  EXPECT_EQ(Ligne(m, 0).Invalide, 0);
  EXPECT_EQ(Ligne(m, 0).Texte2, "France");
  // No value chosen changes nothing.
  (void)m.AppliquerCommande("CmdChangerVilleNaissance", {1}, 0);
  EXPECT_EQ(Lu(Bruno).VilleNaissance, Lille);
}

TEST_F(CorrectionInfosSconet, LExtractionMarqueExactementLesEleves) {
  // Claire is marked beforehand and is not in the list, so her mark must be cleared: an extraction
  // replaces the previous one instead of adding to it.
  ASSERT_TRUE(SetExtraitEleve(base, Claire, true));
  TModeleCorrectionInfosSconet m(base);
  m.Initialiser(0, {Anne, Bruno});
  EXPECT_EQ(m.Colonnes().size(), 2u);  // names only
  // Without the flag only the given rows count, here row 1, BRUNO. With the flag set further down,
  // the empty selection doesn't matter and both lines are marked.
  EXPECT_EQ(m.Extraire({1}, false), 11);
  EXPECT_EQ(Lu(Anne).EstExtrait, 0);
  EXPECT_EQ(Lu(Bruno).EstExtrait, 1);
  EXPECT_EQ(Lu(Claire).EstExtrait, 0);
  EXPECT_EQ(m.Extraire({}, true), 11);
  EXPECT_EQ(Lu(Anne).EstExtrait, 1);
  EXPECT_EQ(Lu(Bruno).EstExtrait, 1);
  EXPECT_EQ(Lu(Claire).EstExtrait, 0);
}

TEST_F(CorrectionInfosSconet, LesLignesRefuseesEtLesTextesDeLaFenetre) {
  TModeleCorrectionInfosSconet m(base);
  // A repeated number, and a second record not found, are left out.
  m.Initialiser(26, {Anne, Anne, 9999, 9998});
  EXPECT_EQ(m.Table.Nombre(), 2u);
  // rfind from position 0 compared with 0 tests that the text starts with this sentence, and
  // leaves what follows it free.
  EXPECT_EQ(m.Explication().rfind("Les élèves suivants seront exportés sans adresse.", 0), 0u) << m.Explication();
  // A second call replaces the lines of the first. With one line left, the explanation turns to
  // the singular.
  m.Initialiser(26, {Anne});
  EXPECT_EQ(m.Explication().rfind("L'élève suivant sera exporté sans adresse.", 0), 0u) << m.Explication();
  struct TCas {
    std::uint8_t Categorie;
    const char *Titre, *Explication;
    int Largeur;
  } cas[] = {
      {0, "Voir les élèves exportables", "", 267},
      {1, "Correction des numéros nationaux", "SCONET requiert, pour chaque élève, un numéro national de 11 caractères.", 497},
      {2, "Correction Voir les élèves dont l'identificateur unique privé est invalide",
       "Resynchroniser les identifiants  en récupérant les codifications SCONET.", 267},
      {13, "Voir les élèves qui ne sont rattachés à aucun établissement", "L'élève doit être rattaché à un établissement.", 497},
      {20, "Correction des professions",
       "SCONET requiert, pour chaque élève, une profession dont le code comprend au plus 2 caractères.", 627},
      {23, "Voir les responsable sans lien de parenté valide ",
       "Pour chaque élève, un lien de parenté avec chacun de ses responsables doit être affecté.", 267},
      {31, "Voir les éléments en erreur", "La cause est indéfinie", 267},
  };
  // One model goes through the categories with no line at all, so title, explanation and list
  // width here depend on the category alone. The texts are compared whole, spacing included.
  for (const auto& k : cas) {
    m.Initialiser(k.Categorie, {});
    EXPECT_EQ(m.Titre(), k.Titre) << int(k.Categorie);
    EXPECT_EQ(m.Explication(), k.Explication) << int(k.Categorie);
    EXPECT_EQ(m.LargeurListe(), k.Largeur) << int(k.Categorie);
  }
  m.Initialiser(16, {});
  // This category concerns people other than students, which Eleves() reports as false.
  EXPECT_FALSE(m.Eleves());
  EXPECT_EQ(m.Explication().rfind("Les civilités autorisées sont  : ", 0), 0u) << m.Explication();
}

}  // namespace
}  // namespace brevanor
