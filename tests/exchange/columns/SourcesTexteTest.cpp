// The text files: lines, the delimited source, the delimited and fixed-width sinks.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "exchange/columns/Convertisseurs.h"
#include "exchange/columns/SourcesTexte.h"
#include "exchange/EssaisEchange.h"
#include "platform/Texte.h"

namespace brevanor {
namespace {


// Bytes in memory streams go through the text reader, then through the delimited source built on
// text files, and exports come back out through the sinks as bytes to compare. The reader settles
// line breaks and encoding, the source skips lines, splits values and fills the fields of a
// correspondence, and the sinks do the reverse from an export's records. A source is started with
// Debut, then LigneDisponible is asked before each ImporterLigne. A file can be refused as a
// whole, at a given line, or for one line only, after which reading goes on.
std::vector<std::string> Lignes(std::string_view octets) {
  auto flux = essai::FluxDe(octets);
  TTextStreamReader lecteur(&flux, 1024);
  std::vector<std::string> lignes;
  // The end is tested before each read, so an empty stream gives no line and a final CR LF adds no
  // empty one.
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
  // A lone CR or LF is no break for LireLigne: it stays inside the line.
  EXPECT_EQ(Lignes("a\rb\nc"), (V{"a\rb\nc"}));
  EXPECT_EQ(Lignes(""), V{});
  EXPECT_EQ(Lignes("\r\n\r\nx"), (V{"", "", "x"}));
  // A CR ending a chunk of 1024 bytes with its LF in the next is one break.
  const std::string premiere(1023, 'x');
  // The 1023 letters and the CR fill the first chunk exactly, so the LF is the first byte of the
  // second.
  EXPECT_EQ(Lignes(premiere + "\r\ny"), (V{premiere, "y"}));
  // Here the CR also ends the chunk, but "z" follows: the reader must give the CR back as text
  // instead of dropping it.
  EXPECT_EQ(Lignes(premiere + "\rz\r\ny"), (V{premiere + "\rz", "y"}));
  // A file as long as several chunks.
  std::string longue;
  V attendues;
  // The padding runs from 0 to 12 letters, so line lengths vary and the chunk limits fall at
  // different places in a line. The text is 7579 bytes, which takes eight chunks.
  for (int i = 0; i < 700; ++i) {
    attendues.push_back(std::string(static_cast<std::size_t>(i % 13), 'a') + std::to_string(i));
    longue += attendues.back() + "\r\n";
  }
  EXPECT_EQ(Lignes(longue), attendues);
}

TEST(LecteurTexte, PagesDeCodeALaFrontiere) {
  // Without a mark the bytes are read as Windows-1252, where E9 is "é" and 80 is "€". With the
  // UTF-8 mark on the next line, the mark is removed and the rest is read as UTF-8.
  EXPECT_EQ(Lignes("\xE9t\xE9\r\n\x80"), (std::vector<std::string>{"été", "€"}));
  EXPECT_EQ(Lignes("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\r\nb"), (std::vector<std::string>{"été", "b"}));
  platform::TFluxMemoire sortie;
  TTextStreamReader ecrivain(&sortie, 1024);
  ecrivain.EcrireLigne("é");
  ecrivain.EcrireLigne("b");
  // Writing goes back to Windows-1252, and the break stands between lines: none follows the last.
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
  // A line above the bound comes back empty with the flag raised, yet it keeps its number, and the
  // next read starts cleanly at the line after it.
  EXPECT_TRUE(lecteur.LigneTropLongue());
  EXPECT_TRUE(ligne.empty());
  EXPECT_EQ(lecteur.NumeroLigne(), 2);
  lecteur.LireLigne(ligne);
  EXPECT_EQ(ligne, "b");
  EXPECT_TRUE(lecteur.FinDeFlux());
  EXPECT_EQ(lecteur.NombreLignes(), 3);
  auto autre = essai::FluxDe("a\rb\nc\r\n\r\nd");
  TTextStreamReader compteur(&autre, 1024);
  // Counting also takes a lone CR or LF as a break, unlike LireLigne: "a", "b", "c", an empty line
  // and "d" make 5.
  EXPECT_EQ(compteur.NombreLignes(), 5);
  std::vector<std::string> liste;
  // The count just made does not use up the stream: ChargerDans still gives the lines from the
  // first, split the same way as they were counted.
  compteur.ChargerDans(liste);
  EXPECT_EQ(liste, (std::vector<std::string>{"a", "b", "c", "", "d"}));
}

// A stream that says it is larger than the bound and holds nothing.
class TFluxEnorme : public platform::TFlux {
 public:
  std::int64_t Lire(void*, std::int64_t) override {
    // Counts the calls, so that the test can tell a refusal made on the size alone from one made
    // after reading.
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
  // The constructor itself throws, from Taille being one byte over the bound.
  EXPECT_THROW(TSourceImportTxt(&flux, ';', 0), EExceptionFichierTropVolumineux);
  EXPECT_EQ(flux.Lectures, 0);
}

// A correspondence of n columns "1".."n" over string fields.
struct TColonnes {
  explicit TColonnes(int n) {
    for (int i = 1; i <= n; ++i) {
      // Champs owns the fields and Correspondance is handed plain pointers to them. Champs is
      // declared first, so it is destroyed last and the pointers do not outlive their fields.
      Champs.push_back(std::make_unique<TChampStdString>("C" + std::to_string(i), false, "", "C"));
      Correspondance.Associer(std::to_string(i), Champs.back().get());
    }
  }
  // The index counts from 0 while column names count from 1: Valeur(0) is the field of column "1".
  std::string Valeur(int i) const { return static_cast<TChampStdString&>(*Champs[static_cast<std::size_t>(i)]).Valeur; }
  std::vector<TPossedeChamp> Champs;
  TCorrespondanceImport Correspondance;
};

TEST(SourceImportTxt, LignesIgnoreesColonnesEtValeurs) {
  auto flux = essai::FluxDe("titre\r\nsous-titre\r\nx;\"y;z\";\"a\"\"b\"");
  TSourceImportTxt source(&flux, ';', 2);
  std::unique_ptr<TCorrespondanceImport> colonnes;
  // The columns are numbered from the values of a line past the two ignored ones: "titre" has one
  // value, the third line has three.
  source.LireColonnes(colonnes);
  ASSERT_NE(colonnes, nullptr);
  EXPECT_EQ(source.Colonnes, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(colonnes->NombreColonnes(), 3);
  // One column more than the line has values: the fourth field must end up empty.
  TColonnes c(4);
  // Debut starts the reading of the data, and the line LireColonnes looked at is still there to
  // import.
  source.Debut();
  ASSERT_TRUE(source.LigneDisponible());
  source.ImporterLigne(c.Correspondance);
  EXPECT_EQ(c.Valeur(0), "x");
  EXPECT_EQ(c.Valeur(1), "y;z");
  EXPECT_EQ(c.Valeur(2), "a\"b");
  EXPECT_EQ(c.Valeur(3), "");
  EXPECT_FALSE(source.LigneDisponible());
  // Importing with no line left throws, so callers ask LigneDisponible first.
  EXPECT_THROW(source.ImporterLigne(c.Correspondance), EExceptionImportExport);

  // A file without any line (none at all, or only the mark) is said to be empty.
  for (std::string_view octets : {std::string_view(""), std::string_view("\xEF\xBB\xBF")}) {
    auto vide = essai::FluxDe(octets);
    try {
      // The refusal comes from the constructor, before Debut or any line is asked for.
      TSourceImportTxt sourceVide(&vide, ';', 0);
      ADD_FAILURE() << "accepted";
    } catch (const EExceptionFichierRefuse& e) {
      EXPECT_STREQ(e.what(), "Le fichier est vide.");
    }
  }
}

// The text of a UTF-8 string in UTF-16 bytes, little- or big-endian, after its mark.
std::string EnUtf16(std::string_view utf8, bool grosBoutiste) {
  std::string octets = grosBoutiste ? "\xFE\xFF" : "\xFF\xFE";
  // The loop goes over UTF-16 units, not characters, so a character beyond U+FFFF is written as
  // its two surrogates. For "é" (00E9) the bytes are E9 00 little-endian and 00 E9 big-endian.
  for (char16_t u : platform::VersUtf16(utf8)) {
    const char fort = static_cast<char>(u >> 8), faible = static_cast<char>(u & 0xFF);
    octets += grosBoutiste ? fort : faible;
    octets += grosBoutiste ? faible : fort;
  }
  return octets;
}

// Every line of the source as its values; the refusal's text when the source refuses the file.
std::string LireTout(std::string_view octets, std::vector<std::vector<std::string>>* lignes = nullptr) {
  auto flux = essai::FluxDe(octets);
  // The try covers both the constructor and the reading, as a refusal can come from either. An
  // empty result means the file was accepted to its end.
  try {
    TSourceImportTxt source(&flux, ';', 0);
    source.Colonnes = {"1", "2"};
    TColonnes c(2);
    source.Debut();
    while (source.LigneDisponible()) {
      source.ImporterLigne(c.Correspondance);
      if (lignes != nullptr) lignes->push_back({c.Valeur(0), c.Valeur(1)});
    }
    return {};
  } catch (const EExceptionFichierRefuse& e) {
    return e.what();
  }
}

TEST(SourceImportTxt, LesMarquesUtf16SontDecodees) {
  using L = std::vector<std::vector<std::string>>;
  for (bool grosBoutiste : {false, true}) {
    L lignes;
    EXPECT_EQ(LireTout(EnUtf16("été;b\r\n\tc;\xF0\x9F\x98\x80", grosBoutiste), &lignes), "");
    // The leading tab is kept as text, and the surrogate pair becomes one four-byte UTF-8
    // character.
    EXPECT_EQ(lignes, (L{{"été", "b"}, {"\tc", "\xF0\x9F\x98\x80"}})) << grosBoutiste;
  }
  // An unpaired surrogate, a last byte alone: refused at their line and byte.
  EXPECT_EQ(LireTout(EnUtf16("a;b\r\nxy", false) + std::string("\x00\xD8", 2)),
            "Ligne 2 : l'octet 5 n'est pas de l'UTF-16 valide.");
  // Positions count bytes from the start of the line, without the mark: "ab" takes bytes 1 to 4,
  // so the lone "c" is byte 5.
  EXPECT_EQ(LireTout(EnUtf16("ab", true) + "c"), "Ligne 1 : l'octet 5 n'est pas de l'UTF-16 valide.");
  // A control character in a UTF-16 text is refused as in any other.
  EXPECT_EQ(LireTout(EnUtf16("a;b\r\n" + std::string(40, 'c') + "\x01", false)),
            "Ligne 2 : caractère de contrôle (code 1) refusé.");
}

TEST(SourceImportTxt, LesOctetsQuiNeSontPasDuTexteSontRefusesAvantTouteLigne) {
  // Bytes as a random file holds them: a fixed sequence, the same on every run.
  std::string hasard(10 * 1024, '\0');
  std::uint32_t graine = 12345;
  for (char& c : hasard) {
    // The arithmetic is unsigned, so it wraps at 32 bits by definition and gives the same bytes on
    // every platform. The top byte is kept because the low bits of such a generator repeat
    // quickly.
    graine = graine * 1103515245u + 12345u;
    c = static_cast<char>(graine >> 24);
  }
  // Long enough to push what follows out of the part examined to decide whether the file is text
  // at all.
  const std::string debut(5000, 'a');
  struct Cas {
    // An empty refus means the text must be accepted.
    std::string octets, refus;
  };
  // One NUL near the start, or many control or unassigned bytes (60 out of 460, 50 out of 450),
  // refuses the whole file; a single other control character is reported at its line. UTF-8 errors
  // give the first byte of the bad sequence, counted within the line without the mark: 1023
  // letters, 3 bytes of "€" and ";" make 1027, so the cut sequence starts at 1028.
  const Cas cas[] = {
      {hasard, "Le fichier n'est pas un fichier texte."},
      {"a;b\r\nc" + std::string(1, '\0') + ";d", "Le fichier n'est pas un fichier texte."},
      {std::string(60, '\x01') + std::string(400, 'x'), "Le fichier n'est pas un fichier texte."},
      {std::string(50, '\x8D') + std::string(400, 'x'), "Le fichier n'est pas un fichier texte."},
      // Past the start examined, a NUL is refused at its line.
      {debut + "\r\nx" + std::string(1, '\0') + "y", "Ligne 2 : caractère de contrôle (code 0) refusé."},
      {std::string(40, 'z') + "a;b\x1B[0m\r\nc", "Ligne 1 : caractère de contrôle (code 27) refusé."},
      {"a;b\r\nc\nd", "Ligne 2 : caractère de contrôle (code 10) refusé."},
      {"a;b\rc\r\nd", "Ligne 1 : caractère de contrôle (code 13) refusé."},
      {"a;b\r", "Ligne 1 : caractère de contrôle (code 13) refusé."},
      {std::string(40, 'z') + "a;\x7F", "Ligne 1 : caractère de contrôle (code 127) refusé."},
      {"\xEF\xBB\xBF" "a;\xC2\x85", "Ligne 1 : caractère de contrôle (code 133) refusé."},
      // After a UTF-8 mark, bytes that are not UTF-8, with their line and byte.
      {"\xEF\xBB\xBF" "été;b\r\nab\xFF", "Ligne 2 : l'octet 3 n'est pas de l'UTF-8 valide."},
      {"\xEF\xBB\xBF" "a\r\n\xC3\xA9\xC3", "Ligne 2 : l'octet 3 n'est pas de l'UTF-8 valide."},
      {"\xEF\xBB\xBF" "\xC0\xAF", "Ligne 1 : l'octet 1 n'est pas de l'UTF-8 valide."},
      {"\xEF\xBB\xBF" "\xED\xA0\x80", "Ligne 1 : l'octet 1 n'est pas de l'UTF-8 valide."},
      {"\xEF\xBB\xBF" + std::string(1023, 'a') + "\xE2\x82\xAC;\xE2\x82", "Ligne 1 : l'octet 1028 n'est pas de l'UTF-8 valide."},
      // Texts that are imported: tabs, Windows-1252, UTF-8 cut across the reader's chunks.
      {"a\tb;c\r\n\xE9t\xE9;\x80", ""},
      {"\xEF\xBB\xBF" + std::string(65535, 'a') + "\xE2\x82\xAC;b\r\nc", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(LireTout(c.octets), c.refus) << c.octets.substr(0, 40);
}

TEST(SourceImportTxt, MaximumDeLignesEtValeursEnTrop) {
  std::string texte;
  for (int i = 0; i < 50; ++i) texte += std::to_string(i) + ";extra\r\n";
  auto flux = essai::FluxDe(texte);
  TSourceImportTxt source(&flux, ';', 0);
  // Only one column is declared, so the second value of each line is dropped without an error.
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
  // A maximum of 10 hands out eleven lines, 0 to 10, before LigneDisponible answers false.
  EXPECT_EQ(lues, 11);
}

TEST(SourceImportTxt, TropDeValeursEstUneErreurDeLigne) {
  std::string texte = "a\r\n";
  // The loop runs one time more than the bound, and the last ";" opens one more empty value, so
  // the line is over the limit.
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
  // The faulty line was consumed when it threw: the next call reads "b", and LignesLues counts all
  // three lines, the failed one included.
  source.ImporterLigne(c.Correspondance);
  EXPECT_EQ(c.Valeur(0), "b");
  EXPECT_EQ(source.LignesLues, 3);
}

TEST(LignesDelimitees, DecoupageEtJonction) {
  struct Cas {
    std::string ligne;
    std::vector<std::string> valeurs;
  };
  // A line with n separators outside quotes gives n + 1 values, except the empty line, which gives
  // none. Spaces are kept, a doubled quote inside quotes is one quote, and an unclosed quote runs
  // to the end of the line.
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
  // Quotes are added only where needed: around a value holding the separator or a quote, not
  // around "z".
  EXPECT_EQ(JoindreLigneDelimitee({"a;b", "x\"y", "z"}, ';'), "\"a;b\";\"x\"\"y\";z");
  // A single empty value needs its quotes, since an empty line would be split back into no value
  // at all. Two empty values are already told apart by their ";".
  EXPECT_EQ(JoindreLigneDelimitee({""}, ';'), "\"\"");
  EXPECT_EQ(JoindreLigneDelimitee({"", ""}, ';'), ";");
  EXPECT_EQ(AjusterLargeur("ab", 5), "ab   ");
  EXPECT_EQ(AjusterLargeur("abcdefg", 5), "abcde");
  // Width counts characters, not bytes: five accented letters are kept, ten bytes in UTF-8, and
  // none is cut in half.
  EXPECT_EQ(AjusterLargeur("éèàùçô", 5), "éèàùç");
}

// The sinks over a small export of two fields.
class TExportDeuxChamps : public TExport {
 public:
  explicit TExportDeuxChamps(std::vector<std::pair<std::string, std::string>> lignes) : lignes_(std::move(lignes)) {
    // Called in this constructor's body, where virtual calls already reach this class's
    // DefinirChamps; from the base's constructor they would not.
    Initialiser();
  }
  // Going back to the first record lets the same export run again, as the test does for its second
  // sink.
  void Debut() override { position_ = 0; }
  void Fin() override {}
  bool Suivant() override {
    // At the end the fields keep the last record's values; only the result tells the caller to
    // stop.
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
  // Width 5 holds the heading "Col A" exactly, while width 3 cuts "Col B" to "Col".
  std::int32_t LargeurColonne(const std::string& nom) override { return nom == "A" ? 5 : 3; }
  void EnteteColonne(const std::string& nom, std::string& texte) override { texte = "Col " + nom; }
};

TEST(SinksTexte, DelimiteEtLargeurFixe) {
  TExportDeuxChamps exportation({{"a;b", "é"}, {"abcdefg", "x\"y"}});
  std::unique_ptr<TCorrespondanceExport> correspondance;
  // With null properties the correspondence still takes in both fields, A then B.
  exportation.CorrespondanceDepuisProprietes(correspondance, nullptr);
  {
    platform::TFluxMemoire sortie;
    TPossede<TSinkDelimite> sink(Creer<TSinkDelimite>(&sortie, ';'));
    sink->AvecEntete = true;
    // The result counts records only: 2, though the heading makes three lines.
    EXPECT_EQ(exportation.Exporter(*sink, *correspondance), 2);
    EXPECT_EQ(essai::OctetsDe(sortie), "Col A;Col B\r\n\"a;b\";\xE9\r\nabcdefg;\"x\"\"y\"");
  }
  {
    platform::TFluxMemoire sortie;
    TPossede<TSinkLargeurs> sink(Creer<TSinkLargeurs>(&sortie));
    sink->AvecEntete = true;
    EXPECT_EQ(exportation.Exporter(*sink, *correspondance), 2);
    // Fixed widths need no quoting: "a;b" is written as it is and padded to 5, "abcdefg" is cut to
    // "abcde", and x"y fills its 3 places.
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
      // True on the first call only, so there is one record. Until that call the field is empty,
      // which is its state when the heading is written.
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
  // The process number in the name keeps test runs going on at the same time out of each other's
  // folder.
  const auto dossier = std::filesystem::temp_directory_path() / ("bv-xch-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  const std::string chemin = (dossier / "EXP.TXT").string();
  {
    // The unnamed stream is destroyed at the end of the statement, so the old file is flushed and
    // closed before it is replaced.
    std::ofstream(chemin, std::ios::binary) << "ancien";
  }
  TFichierSortie sortie;
  sortie.Flux()->Ecrire("nouveau", 7);
  // The target folder does not exist, so saving throws. The bytes written stay in sortie, and the
  // next call can still save them elsewhere.
  EXPECT_THROW(sortie.Enregistrer((dossier / "absent" / "EXP.TXT").string()), platform::EErreurFlux);
  sortie.Enregistrer(chemin);
  std::ifstream lu(chemin, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), "nouveau");
  std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace brevanor
