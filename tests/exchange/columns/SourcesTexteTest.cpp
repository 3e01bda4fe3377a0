// The text files: lines, the delimited source, the delimited and fixed-width sinks.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "exchange/columns/Convertisseurs.h"
#include "exchange/columns/SourcesTexte.h"
#include "exchange/EssaisEchange.h"

namespace brevanor {
namespace {


std::vector<std::string> Lignes(std::string_view octets) {
  auto flux = essai::FluxDe(octets);
  TTextStreamReader lecteur(&flux, 1024);
  std::vector<std::string> lignes;
  while (!lecteur.FinDeFlux()) {
    std::string ligne;
    lecteur.LireLigne(ligne);
    lignes.push_back(ligne);
  }
  return lignes;
}

TEST(LecteurTexte, CrLfSeulSautDeLigne) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Lignes("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(Lignes("a\r\nb"), (V{"a", "b"}));
  EXPECT_EQ(Lignes("a\rb\nc"), (V{"a\rb\nc"}));
  EXPECT_EQ(Lignes(""), V{});
  EXPECT_EQ(Lignes("\r\n\r\nx"), (V{"", "", "x"}));
  // A CR ending a chunk of 1024 bytes with its LF in the next is one break.
  const std::string premiere(1023, 'x');
  EXPECT_EQ(Lignes(premiere + "\r\ny"), (V{premiere, "y"}));
  EXPECT_EQ(Lignes(premiere + "\rz\r\ny"), (V{premiere + "\rz", "y"}));
  // A file as long as several chunks.
  std::string longue;
  V attendues;
  for (int i = 0; i < 700; ++i) {
    attendues.push_back(std::string(static_cast<std::size_t>(i % 13), 'a') + std::to_string(i));
    longue += attendues.back() + "\r\n";
  }
  EXPECT_EQ(Lignes(longue), attendues);
}

TEST(LecteurTexte, PagesDeCodeALaFrontiere) {
  EXPECT_EQ(Lignes("\xE9t\xE9\r\n\x80"), (std::vector<std::string>{"été", "€"}));
  EXPECT_EQ(Lignes("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\r\nb"), (std::vector<std::string>{"été", "b"}));
  platform::TFluxMemoire sortie;
  TTextStreamReader ecrivain(&sortie, 1024);
  ecrivain.EcrireLigne("é");
  ecrivain.EcrireLigne("b");
  EXPECT_EQ(essai::OctetsDe(sortie), "\xE9\r\nb");
}

TEST(LecteurTexte, LigneTropLongueEtNombreDeLignes) {
  const std::string trop(TailleMaximaleLigneTexte + 10, 'x');
  auto flux = essai::FluxDe("a\r\n" + trop + "\r\nb");
  TTextStreamReader lecteur(&flux, 1024);
  std::string ligne;
  lecteur.LireLigne(ligne);
  EXPECT_FALSE(lecteur.LigneTropLongue());
  lecteur.LireLigne(ligne);
  EXPECT_TRUE(lecteur.LigneTropLongue());
  EXPECT_TRUE(ligne.empty());
  EXPECT_EQ(lecteur.NumeroLigne(), 2);
  lecteur.LireLigne(ligne);
  EXPECT_EQ(ligne, "b");
  EXPECT_TRUE(lecteur.FinDeFlux());
  EXPECT_EQ(lecteur.NombreLignes(), 3);
  auto autre = essai::FluxDe("a\rb\nc\r\n\r\nd");
  TTextStreamReader compteur(&autre, 1024);
  EXPECT_EQ(compteur.NombreLignes(), 5);
  std::vector<std::string> liste;
  compteur.ChargerDans(liste);
  EXPECT_EQ(liste, (std::vector<std::string>{"a", "b", "c", "", "d"}));
}

// A stream that says it is larger than the bound and holds nothing.
class TFluxEnorme : public platform::TFlux {
 public:
  std::int64_t Lire(void*, std::int64_t) override {
    ++Lectures;
    return 0;
  }
  std::int64_t Ecrire(const void*, std::int64_t) override { return 0; }
  std::int64_t Deplacer(std::int64_t, platform::TOrigine) override { return 0; }
  std::int64_t Taille() override { return TailleMaximaleFichierTexte + 1; }
  void FixerTaille(std::int64_t) override {}
  int Lectures = 0;
};

TEST(LecteurTexte, FluxTropVolumineuxRefuseSansLecture) {
  TFluxEnorme flux;
  EXPECT_THROW(TSourceImportTxt(&flux, ';', 0), EExceptionFichierTropVolumineux);
  EXPECT_EQ(flux.Lectures, 0);
}

// A correspondence of n columns "1".."n" over string fields.
struct TColonnes {
  explicit TColonnes(int n) {
    for (int i = 1; i <= n; ++i) {
      Champs.push_back(std::make_unique<TChampStdString>("C" + std::to_string(i), false, "", "C"));
      Correspondance.Associer(std::to_string(i), Champs.back().get());
    }
  }
  std::string Valeur(int i) const { return static_cast<TChampStdString&>(*Champs[static_cast<std::size_t>(i)]).Valeur; }
  std::vector<TPossedeChamp> Champs;
  TCorrespondanceImport Correspondance;
};

TEST(SourceImportTxt, LignesIgnoreesColonnesEtValeurs) {
  auto flux = essai::FluxDe("titre\r\nsous-titre\r\nx;\"y;z\";\"a\"\"b\"");
  TSourceImportTxt source(&flux, ';', 2);
  std::unique_ptr<TCorrespondanceImport> colonnes;
  source.LireColonnes(colonnes);
  ASSERT_NE(colonnes, nullptr);
  EXPECT_EQ(source.Colonnes, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(colonnes->NombreColonnes(), 3);
  TColonnes c(4);
  source.Debut();
  ASSERT_TRUE(source.LigneDisponible());
  source.ImporterLigne(c.Correspondance);
  EXPECT_EQ(c.Valeur(0), "x");
  EXPECT_EQ(c.Valeur(1), "y;z");
  EXPECT_EQ(c.Valeur(2), "a\"b");
  EXPECT_EQ(c.Valeur(3), "");
  EXPECT_FALSE(source.LigneDisponible());
  EXPECT_THROW(source.ImporterLigne(c.Correspondance), EExceptionImportExport);

  auto vide = essai::FluxDe("");
  TSourceImportTxt sourceVide(&vide, ';', 0);
  sourceVide.Debut();
  EXPECT_FALSE(sourceVide.LigneDisponible());
  sourceVide.LireColonnes(colonnes);
  EXPECT_EQ(colonnes->NombreColonnes(), 3);  // unchanged
}

TEST(SourceImportTxt, MaximumDeLignesEtValeursEnTrop) {
  std::string texte;
  for (int i = 0; i < 50; ++i) texte += std::to_string(i) + ";extra\r\n";
  auto flux = essai::FluxDe(texte);
  TSourceImportTxt source(&flux, ';', 0);
  source.Colonnes = {"1"};
  source.MaximumLignes = 10;
  TColonnes c(1);
  source.Debut();
  int lues = 0;
  while (source.LigneDisponible()) {
    source.ImporterLigne(c.Correspondance);
    EXPECT_EQ(c.Valeur(0), std::to_string(lues));
    ++lues;
  }
  EXPECT_EQ(lues, 11);
}

TEST(SourceImportTxt, TropDeValeursEstUneErreurDeLigne) {
  std::string texte = "a\r\n";
  for (std::size_t i = 0; i <= NombreMaximalValeursLigne; ++i) texte += "v;";
  texte += "\r\nb";
  auto flux = essai::FluxDe(texte);
  TSourceImportTxt source(&flux, ';', 0);
  source.Colonnes = {"1"};
  TColonnes c(1);
  source.Debut();
  source.ImporterLigne(c.Correspondance);
  try {
    source.ImporterLigne(c.Correspondance);
    FAIL();
  } catch (const EExceptionImportExport& e) {
    EXPECT_STREQ(e.what(), "Ligne 2 trop longue");
  }
  source.ImporterLigne(c.Correspondance);
  EXPECT_EQ(c.Valeur(0), "b");
  EXPECT_EQ(source.LignesLues, 3);
}

TEST(LignesDelimitees, DecoupageEtJonction) {
  struct Cas {
    std::string ligne;
    std::vector<std::string> valeurs;
  };
  const Cas cas[] = {
      {"", {}},
      {";", {"", ""}},
      {"a;", {"a", ""}},
      {" a ; b", {" a ", " b"}},
      {"\"a;b\";\"x\"\"y\"", {"a;b", "x\"y"}},
      {"\"ouvert", {"ouvert"}},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> valeurs;
    EXPECT_TRUE(DecouperLigneDelimitee(c.ligne, ';', valeurs));
    EXPECT_EQ(valeurs, c.valeurs) << c.ligne;
  }
  EXPECT_EQ(JoindreLigneDelimitee({"a;b", "x\"y", "z"}, ';'), "\"a;b\";\"x\"\"y\";z");
  EXPECT_EQ(JoindreLigneDelimitee({""}, ';'), "\"\"");
  EXPECT_EQ(JoindreLigneDelimitee({"", ""}, ';'), ";");
  EXPECT_EQ(AjusterLargeur("ab", 5), "ab   ");
  EXPECT_EQ(AjusterLargeur("abcdefg", 5), "abcde");
  EXPECT_EQ(AjusterLargeur("éèàùçô", 5), "éèàùç");
}

// The sinks over a small export of two fields.
class TExportDeuxChamps : public TExport {
 public:
  explicit TExportDeuxChamps(std::vector<std::pair<std::string, std::string>> lignes) : lignes_(std::move(lignes)) {
    Initialiser();
  }
  void Debut() override { position_ = 0; }
  void Fin() override {}
  bool Suivant() override {
    if (position_ >= lignes_.size()) return false;
    static_cast<TChampStdString*>(ChampParNom("A"))->Valeur = lignes_[position_].first;
    static_cast<TChampStdString*>(ChampParNom("B"))->Valeur = lignes_[position_].second;
    ++position_;
    return true;
  }
  void DefinirChamps() override {
    AjouterChamp(std::make_unique<TChampStdString>("A", true, "", "A"));
    AjouterChamp(std::make_unique<TChampStdString>("B", true, "", "B"));
  }

 private:
  std::vector<std::pair<std::string, std::string>> lignes_;
  std::size_t position_ = 0;
};

class TSinkDelimite : public TSourceExportTxt {
 public:
  using TSourceExportTxt::TSourceExportTxt;
  void EnteteColonne(const std::string& nom, std::string& texte) override { texte = "Col " + nom; }
};

class TSinkLargeurs : public TSourceExportTxtColonnesFixes {
 public:
  using TSourceExportTxtColonnesFixes::TSourceExportTxtColonnesFixes;
  std::int32_t LargeurColonne(const std::string& nom) override { return nom == "A" ? 5 : 3; }
  void EnteteColonne(const std::string& nom, std::string& texte) override { texte = "Col " + nom; }
};

TEST(SinksTexte, DelimiteEtLargeurFixe) {
  TExportDeuxChamps exportation({{"a;b", "é"}, {"abcdefg", "x\"y"}});
  std::unique_ptr<TCorrespondanceExport> correspondance;
  exportation.CorrespondanceDepuisProprietes(correspondance, nullptr);
  {
    platform::TFluxMemoire sortie;
    TPossede<TSinkDelimite> sink(Creer<TSinkDelimite>(&sortie, ';'));
    sink->AvecEntete = true;
    EXPECT_EQ(exportation.Exporter(*sink, *correspondance), 2);
    EXPECT_EQ(essai::OctetsDe(sortie), "Col A;Col B\r\n\"a;b\";\xE9\r\nabcdefg;\"x\"\"y\"");
  }
  {
    platform::TFluxMemoire sortie;
    TPossede<TSinkLargeurs> sink(Creer<TSinkLargeurs>(&sortie));
    sink->AvecEntete = true;
    EXPECT_EQ(exportation.Exporter(*sink, *correspondance), 2);
    EXPECT_EQ(essai::OctetsDe(sortie), "Col ACol\r\na;b  \xE9  \r\nabcdex\"y");
  }
}

TEST(SinksTexte, EnteteSansValeurAvantLePremierEnregistrement) {
  // A field that refuses an empty value does not fail the head line, written before any
  // record; it fails only the record that leaves it empty.
  class TExportObligatoire : public TExport {
   public:
    TExportObligatoire() { Initialiser(); }
    void Debut() override {}
    void Fin() override {}
    bool Suivant() override {
      static_cast<TChampStdString*>(ChampParNom("A"))->Valeur = "v";
      return n_++ == 0;
    }
    void DefinirChamps() override {
      auto a = std::make_unique<TChampStdString>("A", true, "", "A");
      a->PeutEtreVide = false;
      AjouterChamp(std::move(a));
    }

   private:
    int n_ = 0;
  } exportation;
  std::unique_ptr<TCorrespondanceExport> correspondance;
  exportation.CorrespondanceDepuisProprietes(correspondance, nullptr);
  platform::TFluxMemoire sortie;
  TPossede<TSinkDelimite> sink(Creer<TSinkDelimite>(&sortie, ';'));
  sink->AvecEntete = true;
  EXPECT_EQ(exportation.Exporter(*sink, *correspondance), 1);
  EXPECT_EQ(essai::OctetsDe(sortie), "Col A\r\nv");
}

TEST(FichierSortie, RemplaceLeFichierOuLeLaisseIntact) {
  const auto dossier = std::filesystem::temp_directory_path() / ("bv-xch-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  const std::string chemin = (dossier / "EXP.TXT").string();
  {
    std::ofstream(chemin, std::ios::binary) << "ancien";
  }
  TFichierSortie sortie;
  sortie.Flux()->Ecrire("nouveau", 7);
  EXPECT_THROW(sortie.Enregistrer((dossier / "absent" / "EXP.TXT").string()), platform::EErreurFlux);
  sortie.Enregistrer(chemin);
  std::ifstream lu(chemin, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), "nouveau");
  std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace brevanor
