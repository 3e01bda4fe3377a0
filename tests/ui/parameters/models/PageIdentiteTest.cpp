// The identity page's model on a school built through the product's orders: the postal code's
// department and academy, the academy's zone and its warning, the address lines, the kinds,
// consultation, and the pages of the container.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "model/establishment/GenresEtablissement.h"
#include "model/reference/year/Academies.h"
#include "model/reference/year/JoursFeries.h"
#include "platform/Dates.h"
#include "ui/parameters/models/EcoleIdentite.h"
#include "ui/parameters/models/PageIdentite.h"

using namespace brevanor;

namespace {

TEST(CodePostalIdentite, DepartmentAndAcademyFromTheFirstDigits) {
  struct Cas {
    const char* CodePostal;
    std::optional<std::int32_t> Numero;
    const char* Departement;
    const char* Academie;  // "": none
  };
  const Cas cas[] = {
      {"13001", 13, "13", "Aix-Marseille"}, {"97100", 971, "971", "Guadeloupe"}, {"20000", 20, "20", "Corse"},
      {"96100", 961, "", ""},               {"00100", 0, "", ""},                {"01000", 1, "1", "Lyon"},
      {"98800", 988, "988", "Nouvelle Calédonie"}, {"97800", 978, "", "Réunion"}, {"9", 9, "9", "Toulouse"},
      // Only ASCII digits: a blank, a sign, a letter or a non-ASCII digit reads no number.
      {" 1300", std::nullopt, "", ""},      {"+1300", std::nullopt, "", ""},     {"2A004", std::nullopt, "", ""},
      {"\xd9\xa1\xd9\xa3", std::nullopt, "", ""}, {"97 10", std::nullopt, "", ""}, {"", std::nullopt, "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.CodePostal);
    const std::optional<std::int32_t> n = NumeroDepartementCodePostal(c.CodePostal);
    EXPECT_EQ(n, c.Numero);
    if (!n) continue;
    EXPECT_EQ(TexteDepartement(*n), c.Departement);
    const TypeAcademie* a = Academie(AcademieDeDepartement(*n));
    EXPECT_EQ(std::string(a != nullptr ? a->Nom : ""), c.Academie);
  }
}

TEST(AdresseIdentite, LineOneIsPaddedToFortyCharacters) {
  EXPECT_EQ(ComposerAdresse("1 rue Émile Zola", "BP 12"), "1 rue Émile Zola" + std::string(24, ' ') + "BP 12");
  const std::string a = ComposerAdresse(std::string(45, 'x'), "suite");
  EXPECT_EQ(LigneAdresse(a, 1), std::string(40, 'x'));
  EXPECT_EQ(LigneAdresse(a, 2), "suite");
  EXPECT_EQ(LigneAdresse("court", 2), "");
}

class PageIdentiteEssai : public essai::EcoleIdentite {
 protected:
  TPageIdentite Page(bool consultation = false, std::uint32_t etablissement = 0) {
    TPageIdentite p(contexte, etablissement != 0 ? etablissement : Principal, true, consultation);
    p.AfficherEtablissement();
    p.RemplirAcademies();
    return p;
  }
  std::string Stockee() { return LireTexteCourt(&Lu(Principal).Academie); }
  static int Indice(const char* nom) { return static_cast<int>(NumeroAcademieDeNom(nom)) - 1; }
  void JourFerie() {
    const double jour = platform::EncoderDate(2025, 11, 11);
    ASSERT_TRUE(CreerJourFerie(base, jour, jour));
  }
};

TEST_F(PageIdentiteEssai, PostalCodeFillsTheDepartmentAndTheAcademy) {
  TPageIdentite p = Page();
  ASSERT_TRUE(p.Existe && p.Actif);
  EXPECT_EQ(p.Texte(TChampIdentite::Nom), "Lycée Mistral");
  EXPECT_TRUE(p.Valider(TChampIdentite::CodePostal, "13001"));
  EXPECT_EQ(p.Texte(TChampIdentite::Departement), "13");
  EXPECT_EQ(LireTexteCourt(&Lu(Principal).Departement), "13");
  EXPECT_EQ(Stockee(), "Aix-Marseille");
  EXPECT_EQ(p.AcademieSelectionnee, Indice("Aix-Marseille"));
  EXPECT_EQ(p.Texte(TChampIdentite::Zone), "B");
  EXPECT_EQ(p.ZoneAffichee, 2);
  // An overseas department: its academy is its own zone.
  EXPECT_TRUE(p.Valider(TChampIdentite::CodePostal, "97100"));
  EXPECT_EQ(p.Texte(TChampIdentite::Departement), "971");
  EXPECT_EQ(Stockee(), "Guadeloupe");
  EXPECT_EQ(p.Texte(TChampIdentite::Zone), "Guadeloupe");
  // No department: the department and the academy emptied, the zone too.
  EXPECT_TRUE(p.Valider(TChampIdentite::CodePostal, "96100"));
  EXPECT_EQ(p.Texte(TChampIdentite::Departement), "");
  EXPECT_EQ(Stockee(), "");
  EXPECT_EQ(p.AcademieSelectionnee, -1);
  EXPECT_EQ(p.Texte(TChampIdentite::Zone), "");
  EXPECT_EQ(p.ZoneAffichee, 0);
  // A code that does not start with digits changes neither; the same code again still deduces.
  ASSERT_TRUE(p.Valider(TChampIdentite::CodePostal, "20000"));
  EXPECT_EQ(Stockee(), "Corse");
  EXPECT_TRUE(p.Valider(TChampIdentite::CodePostal, "2A004"));
  EXPECT_EQ(LireTexteCourt(&Lu(Principal).CP), "2A004");
  EXPECT_EQ(p.Texte(TChampIdentite::Departement), "20");
  EXPECT_EQ(Stockee(), "Corse");
  // No days off: no warning at any change of zone.
  EXPECT_TRUE(Messages.empty());
  // A code longer than the field is cut to 5.
  EXPECT_TRUE(p.Valider(TChampIdentite::CodePostal, "130012"));
  EXPECT_EQ(LireTexteCourt(&Lu(Principal).CP), "13001");
}

TEST_F(PageIdentiteEssai, AcademyInCapitalsIsShownAndStoredInTheTableForm) {
  TypeEtablissement e = Lu(Principal);
  EcrireTexteCourt(&e.Academie, 30, "CRETEIL");
  ASSERT_TRUE(TEtablissement::ModifierSurModele(base, Principal, e));
  JourFerie();
  // In consultation the table's form is shown but not written, and nothing is enabled.
  {
    TPageIdentite c = Page(true);
    EXPECT_FALSE(c.Actif);
    EXPECT_EQ(c.AcademieSelectionnee, Indice("Créteil"));
    EXPECT_EQ(Stockee(), "CRETEIL");
    EXPECT_FALSE(c.Valider(TChampIdentite::Nom, "Autre"));
    EXPECT_EQ(LireTexteCourt(&Lu(Principal).Nom), "Lycée Mistral");
  }
  TPageIdentite p = Page();
  EXPECT_EQ(p.Academies.size(), NombreAcademies);
  EXPECT_EQ(p.Academies[static_cast<std::size_t>(p.AcademieSelectionnee)], "Créteil");
  EXPECT_EQ(Stockee(), "Créteil");
  EXPECT_EQ(p.Texte(TChampIdentite::Zone), "C");
  EXPECT_TRUE(Messages.empty());
}

TEST_F(PageIdentiteEssai, ZoneChangeWarnsOnlyWhenDaysOffExist) {
  TPageIdentite p = Page();
  p.ChoisirAcademie(Indice("Lille"));
  p.ChoisirAcademie(Indice("Amiens"));
  p.ChoisirAcademie(Indice("Paris"));
  EXPECT_EQ(Stockee(), "Paris");
  EXPECT_TRUE(Messages.empty());
  JourFerie();
  p.ChoisirAcademie(Indice("Lille"));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], TraduireOuCle("FicParametreEtablissementIdentiteSurChangementAcademie") + "\r\n" +
                             TraduireOuCle("FicParametreEtablissementIdentiteVerifierVacances"));
  // Lille to Amiens: the same zone B, no warning; from a postal code the department wording.
  p.ChoisirAcademie(Indice("Amiens"));
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_TRUE(p.Valider(TChampIdentite::CodePostal, "75005"));
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_EQ(Messages[1].find(TraduireOuCle("FicParametreEtablissementIdentiteSurChangementDepartement")), 0u);
}

TEST_F(PageIdentiteEssai, EditsWriteTheirFieldAndTheAddressKeepsItsTwoLines) {
  TPageIdentite p = Page();
  EXPECT_TRUE(p.Valider(TChampIdentite::Adresse2, "BP 12"));
  EXPECT_EQ(LireTexteCourt(&Lu(Principal).Adresse), std::string(40, ' ') + "BP 12");
  EXPECT_TRUE(p.Valider(TChampIdentite::Adresse1, "3 rue du Port"));
  EXPECT_EQ(LireTexteCourt(&Lu(Principal).Adresse), "3 rue du Port" + std::string(27, ' ') + "BP 12");
  EXPECT_EQ(p.TexteInitial(TChampIdentite::Adresse1), "3 rue du Port");
  EXPECT_EQ(p.Texte(TChampIdentite::Adresse1).size(), 40u);
  // The same text writes nothing; the number is cut to 8.
  EXPECT_FALSE(p.Valider(TChampIdentite::Adresse1, "3 rue du Port"));
  EXPECT_TRUE(p.Valider(TChampIdentite::Numero, "0131234XYZ"));
  EXPECT_EQ(LireTexteCourt(&Lu(Principal).NumeroRNE), "0131234X");
  EXPECT_TRUE(p.Valider(TChampIdentite::Fax, "04 91 00 00 00"));
  EXPECT_EQ(p.Texte(TChampIdentite::Fax), "04 91 00 00 00");
  // A school that no longer exists leaves every edit without effect.
  TPageIdentite absente(contexte, 9999, true, false);
  absente.AfficherEtablissement();
  EXPECT_FALSE(absente.Existe);
  EXPECT_FALSE(absente.Valider(TChampIdentite::Nom, "x"));
}

TEST_F(PageIdentiteEssai, KindsInLabelOrderWithTheEmptyOneAsNone) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerGenreEtablissement(base, "Agricole", &r));
  Liberer(r);
  TPageIdentite p = Page();
  const TGenresEtablissement& g = p.Genres;
  ASSERT_GE(g.Libelles.size(), 3u);
  EXPECT_EQ(g.Libelles[0], TraduireOuCle("FicEtatAucun"));
  EXPECT_EQ(g.Libelles[1], "Agricole");
  ASSERT_TRUE(p.ChoisirGenre(1));
  EXPECT_EQ(Lu(Principal).GenreEtablissement, g.Numeros[1]);
  EXPECT_EQ(p.GenreSelectionne, 1);
  // The selection window's list: the empty kind under its own key; a row without a kind
  // gives the none kind, a cancelled window nothing.
  const TChoixParametre choix = ListeChoixGenresEtablissement(base);
  EXPECT_EQ(choix.Liste.NombreLignes, static_cast<std::int32_t>(g.Numeros.size()));
  EXPECT_EQ(choix.Liste.Colonnes.at(0).Largeur, 140);
  EXPECT_EQ(choix.Liste.Colonnes[0].Texte(0), TraduireOuCle("WinAffVSPRofesseurAucun"));
  EXPECT_EQ(GenreDeLigneChoisie(base, choix, 2), g.Numeros[1]);
  EXPECT_EQ(GenreDeLigneChoisie(base, choix, 999), NumeroGenreEtablissementVide(base));
  EXPECT_EQ(GenreDeLigneChoisie(base, choix, 0), std::nullopt);
}

TEST_F(PageIdentiteEssai, ContainerShowsOnePagePerSchool) {
  std::vector<TDescriptionPageIdentite> pages = PagesIdentite(base);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].Etablissement, Principal);
  EXPECT_EQ(pages[0].CleTitre, "FicParametreEtablissementIdentiteTitreUnSeul");
  EXPECT_FALSE(pages[0].Transfert);
  const std::uint32_t second = CreerSecond();
  pages = PagesIdentite(base);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].CleTitre, "FicParametreEtablissementIdentiteTitrePremier");
  EXPECT_TRUE(pages[0].Transfert && pages[1].Transfert);
  EXPECT_EQ(pages[0].DestinationTransfert, second);
  EXPECT_EQ(pages[1].Etablissement, second);
  EXPECT_EQ(pages[1].CleTransfert, "FicParametreEtablissementIdentiteTransfertSecond");
  EXPECT_EQ(pages[1].DestinationTransfert, Principal);
  // The status line of an STSWEB school.
  TypeEtablissement e = Lu(second);
  e.OrigineConstruction = OrigineSTSWEB;
  e.Statut = 1;
  e.Sensible = 1;
  ASSERT_TRUE(TEtablissement::ModifierSurModele(base, second, e));
  TPageIdentite p = Page(false, second);
  EXPECT_TRUE(p.StatutVisible);
  EXPECT_EQ(p.Statut, "Etablissement privé - Zone sensible");
  EXPECT_FALSE(Page().StatutVisible);
}

}  // namespace
