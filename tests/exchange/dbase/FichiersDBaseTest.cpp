#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "common/DossierEssai.h"
#include "exchange/dbase/FichiersDBase.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "platform/Dates.h"
#include "platform/Flux.h"
#include "platform/LectureFichier.h"
#include "platform/Texte.h"

using namespace brevanor;

namespace {

std::string dbfLire(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void dbfEcrire(const std::filesystem::path& p, const std::string& octets) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << octets;
}

// A locale whose decimal separator is a comma made the process's numeric locale, as the window
// layer makes the user's; compiled into the folder when the system has none. False when none
// can be had.
bool dbfLocaleVirgule(const std::filesystem::path& dossier) {
  const auto virgule = [] { return std::localeconv()->decimal_point[0] == ','; };
  for (const char* nom : {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8"})
    if (std::setlocale(LC_NUMERIC, nom) != nullptr && virgule()) return true;
  const auto d = dossier / "locales";
  std::filesystem::create_directories(d);
  const std::string commande = "localedef -i fr_FR -f UTF-8 '" + (d / "fr_FR.UTF-8").string() + "' >/dev/null 2>&1";
  (void)std::system(commande.c_str());  // warnings give a non-zero status; the locale is tried below
  ::setenv("LOCPATH", d.c_str(), 1);
  return std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr && virgule();
}

// The dBase module's start done (its OEM tables), a folder of the test's own and a context
// whose messages are kept.
class DBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserDBase();
    Contexte.Afficher = [this](const std::string& texte) { Messages.push_back(texte); };
  }
  void TearDown() override { FinaliserDBase(); }

  std::string Chemin(const std::string& nom) const { return (Dossier.Chemin / nom).string(); }

  // A file of the fields NOM (C, 20) and NAISS (D, 8) and the records given (name, date).
  std::string EcrireEleves(const std::string& nom, const std::vector<std::pair<std::string, double>>& eleves) {
    TypeFichierDBase f;
    InitialiserFichier(Contexte, Chemin(nom), f);
    EXPECT_EQ(AjouterChampDBase("NOM", ChampDBaseCaractere, 20, 0, f), 20);
    EXPECT_EQ(AjouterChampDBase("NAISS", ChampDBaseDate, 8, 0, f), 8);
    std::size_t i = 0;
    EcrireFichierDBase(f, nullptr,
                       [&](TypeFichierDBase& g) {
                         if (i == eleves.size()) return true;
                         EcrireChaineDBase(g, "NOM", eleves[i].first, false);
                         EcrireDateDBase(g, "NAISS", eleves[i].second);
                         ++i;
                         return false;
                       },
                       nullptr);
    EXPECT_EQ(f.Handle, nullptr);
    return Chemin(nom);
  }

  // The records read: each live record's name and date.
  std::vector<std::pair<std::string, double>> LireEleves(const std::string& chemin) {
    std::vector<std::pair<std::string, double>> lus;
    LireFichierDBase(Contexte, chemin, [&](TypeFichierDBase& f) {
      lus.emplace_back(LireChaineDBase(f, "NOM", false), LireDateDBase(f, "NAISS"));
      return false;
    });
    return lus;
  }

  test::TDossierEssai Dossier;
  TContexteDBase Contexte;
  std::vector<std::string> Messages;
  const double Juillet14 = platform::EncoderDate(2006, 7, 14);
};

}  // namespace

TEST_F(DBaseTest, TheFileOfTwoRecordsByteByByte) {
  const std::string chemin = EcrireEleves("ELEVES.DBF", {{"Dupont", Juillet14}, {"Éloïse", 0}});
  const std::string o = dbfLire(chemin);
  ASSERT_EQ(o.size(), 157u);
  EXPECT_EQ(o.substr(0, 12), std::string("\x03\x5F\x04\x1C\x02\x00\x00\x00\x62\x00\x1D\x00", 12));
  EXPECT_EQ(o.substr(12, 20), std::string(20, '\0'));
  EXPECT_EQ(o.substr(32, 12), std::string("NOM\0\0\0\0\0\0\0\0C", 12));
  EXPECT_EQ(static_cast<unsigned char>(o[32 + 16]), 20);
  EXPECT_EQ(o.substr(64, 12), std::string("NAISS\0\0\0\0\0\0D", 12));
  EXPECT_EQ(static_cast<unsigned char>(o[64 + 16]), 8);
  EXPECT_EQ(o.substr(96, 2), std::string("\x0D\x00", 2));
  EXPECT_EQ(o.substr(98, 29), " Dupont              20060714");
  EXPECT_EQ(o.substr(127, 29), " \xC9lo\xEFse" + std::string(14, ' ') + std::string(8, ' '));  // date 0 is blank
  EXPECT_EQ(o[156], '\x1A');
  EXPECT_EQ(LireEleves(chemin), (std::vector<std::pair<std::string, double>>{{"Dupont", Juillet14}, {"Éloïse", 0}}));
  EXPECT_TRUE(Messages.empty());
}

// Each case: the field (type, length, decimals), what is written, the bytes of the field.
TEST_F(DBaseTest, FieldContents) {
  struct Cas {
    std::uint8_t Type;
    int Longueur, Decimales;
    std::function<void(TypeFichierDBase&)> Ecrire;
    std::string Octets;
  };
  const std::vector<Cas> cas = {
      {ChampDBaseNombre, 6, 2, [](TypeFichierDBase& f) { EcrireNombreDBase(f, "CHAMP", 3.5); }, "  3.50"},
      {ChampDBaseNombre, 4, 0, [](TypeFichierDBase& f) { EcrireNombreDBase(f, "CHAMP", 1234567); }, "1234"},
      {ChampDBaseNombre, 6, 2, [](TypeFichierDBase& f) { EcrireNombreDBase(f, "CHAMP", -0.001); }, "  0.00"},
      {ChampDBaseNombre, 8, 1, [](TypeFichierDBase& f) { EcrireNombreDBase(f, "CHAMP", -12.26); }, "   -12.3"},
      {ChampDBaseNombre, 20, 2, [](TypeFichierDBase& f) { EcrireNombreDBase(f, "CHAMP", 0.1 + 0.2); }, std::string(16, ' ') + "0.30"},
      {ChampDBaseDate, 8, 0, [](TypeFichierDBase& f) { EcrireDateDBase(f, "CHAMP", 0); }, std::string(8, ' ')},
      {ChampDBaseDate, 8, 0, [](TypeFichierDBase& f) { EcrireDateDBase(f, "CHAMP", -3); }, std::string(8, ' ')},
      {ChampDBaseDate, 8, 0, [this](TypeFichierDBase& f) { EcrireDateDBase(f, "CHAMP", Juillet14 + 0.75); }, "20060714"},
      {ChampDBaseCaractere, 5, 0, [](TypeFichierDBase& f) { EcrireChaineDBase(f, "CHAMP", "abcdefgh", false); }, "abcde"},
      {ChampDBaseCaractere, 5, 0, [](TypeFichierDBase& f) { EcrireChaineDBase(f, "CHAMP", "abc", false); }, "abc  "},
      {ChampDBaseCaractere, 3, 0, [](TypeFichierDBase& f) { EcrireChaineDBase(f, "CHAMP", "é€x", false); }, "\xE9\x80x"},
      {ChampDBaseCaractere, 3, 0, [](TypeFichierDBase& f) { EcrireChaineDBase(f, "CHAMP", "é€x", true); }, "\x82?x"},
  };
  for (std::size_t i = 0; i < cas.size(); ++i) {
    TypeFichierDBase f;
    InitialiserFichier(Contexte, Chemin("C.DBF"), f);
    (void)AjouterChampDBase("CHAMP", cas[i].Type, cas[i].Longueur, static_cast<std::uint8_t>(cas[i].Decimales), f);
    f.Tampon.assign(f.LongueurEnregistrement(), ' ');
    cas[i].Ecrire(f);
    EXPECT_EQ(f.Tampon.substr(1), cas[i].Octets) << "case " << i;
  }
  // Before the module's start the platform converts each OEM text alike.
  FinaliserDBase();
  TypeFichierDBase f;
  InitialiserFichier(Contexte, Chemin("C.DBF"), f);
  (void)AjouterChampDBase("CHAMP", ChampDBaseCaractere, 4, 0, f);
  EcrireChaineDBase(f, "CHAMP", "é€çà", true);
  EXPECT_EQ(f.Tampon.substr(1), "\x82?\x87\x85");
  EXPECT_EQ(LireChaineDBase(f, "CHAMP", true), "é?çà");
}

TEST_F(DBaseTest, NamesLengthsTypesAndMissingFields) {
  TypeFichierDBase f;
  InitialiserFichier(Contexte, Chemin("N.DBF"), f);
  EXPECT_EQ(AjouterChampDBase("NOMDOUZECHAR", ChampDBaseCaractere, 300, 0, f), 255);  // a length kept within a byte
  EXPECT_EQ(AjouterChampDBase("VIDE", ChampDBaseLogique, 0, 0, f), 1);
  EXPECT_EQ(AjouterChampDBase("NOTE", ChampDBaseMemo, 10, 0, f), 10);
  EXPECT_EQ(f.LongueurEnregistrement(), 1 + 255 + 1 + 10);
  EXPECT_EQ(f.LongueurEntete(), 34 + 3 * 32);
  ASSERT_NE(DescripteurDeChamp(f, "NOMDOUZECH"), nullptr);
  EXPECT_EQ(DescripteurDeChamp(f, "NOMDOUZECHAR"), nullptr);
  EXPECT_EQ(DescripteurDeChamp(f, "nomdouzech"), nullptr);  // case counts
  EXPECT_EQ(DescripteurDeChamp(f, "NOTE")->Type(), 'M');
  EXPECT_EQ(DescripteurDeChamp(f, "VIDE")->Position, 256);
  // Mode 2 says nothing; mode 0 raises; a field of another type raises on writing whatever
  // the mode.
  EcrireChaineDBase(f, "NOMDOUZECHAR", "x", false);
  EXPECT_EQ(f.Tampon, std::string(f.LongueurEnregistrement(), ' '));
  EXPECT_THROW(EcrireNombreDBase(f, "NOMDOUZECH", 1), EDBError);
  EXPECT_THROW(EcrireDateDBase(f, "NOTE", 1), EDBError);
  Contexte.ModeErreur = 0;
  try {
    EcrireChaineDBase(f, "NOMDOUZECHAR", "x", false);
    FAIL();
  } catch (const EDBError& e) {
    EXPECT_EQ(std::string(e.what()), "Le champ NOMDOUZECHAR est absent du fichier " + Chemin("N.DBF") + ".");
  }
  try {
    EcrireNombreDBase(f, "NOTE", 1);
    FAIL();
  } catch (const EDBError& e) {
    EXPECT_EQ(std::string(e.what()), "La valeur ne peut pas être convertie en nombre.\r\nFichier : " + Chemin("N.DBF") +
                                         ", champ : NOTE");
  }
  // At most 255 fields.
  for (int i = 4; i <= 255; ++i) (void)AjouterChampDBase("F" + std::to_string(i), ChampDBaseLogique, 1, 0, f);
  EXPECT_THROW((void)AjouterChampDBase("TROP", ChampDBaseLogique, 1, 0, f), EDBError);
  EXPECT_EQ(f.Champs.size(), 255u);
  std::string texte;
  TMethodesConversionChaine::BooleenEnChaine(true, texte);
  EXPECT_EQ(texte, "vrai");
  TMethodesConversionChaine::BooleenEnChaine(false, texte);
  EXPECT_EQ(texte, "faux");
}

TEST_F(DBaseTest, ReadingDeletedRecordsTrimmingAndOem) {
  const std::string chemin = EcrireEleves("E.DBF", {{"  Un ", Juillet14}, {"Deux", Juillet14}, {"Trois", 0}});
  std::string o = dbfLire(chemin);
  o[98] = '*';  // the first record deleted
  dbfEcrire(chemin, o);
  EXPECT_EQ(LireEleves(chemin), (std::vector<std::pair<std::string, double>>{{"Deux", Juillet14}, {"Trois", 0}}));
  // Untrimmed character values; the handler stops the walk.
  Contexte.Epurer = false;
  std::vector<std::string> noms;
  LireFichierDBase(Contexte, chemin, [&](TypeFichierDBase& f) {
    noms.push_back(LireChaineDBase(f, "NOM", false));
    EXPECT_EQ(LireDateDBase(f, "NAISS"), Juillet14);
    return true;
  });
  EXPECT_EQ(noms, std::vector<std::string>{"Deux" + std::string(16, ' ')});
  Contexte.Epurer = true;
  // A treatment that closes the file ends the walk.
  int appels = 0;
  LireFichierDBase(Contexte, chemin, [&](TypeFichierDBase& g) {
    ++appels;
    FermerFichierDBase(g);
    return false;
  });
  EXPECT_EQ(appels, 1);
  // OEM text both ways.
  TypeFichierDBase f;
  InitialiserFichier(Contexte, Chemin("O.DBF"), f);
  (void)AjouterChampDBase("T", ChampDBaseCaractere, 4, 0, f);
  (void)AjouterChampDBase("V", ChampDBaseNombre, 5, 1, f);
  int n = 0;
  EcrireFichierDBase(f, nullptr, [&](TypeFichierDBase& g) {
    EcrireChaineDBase(g, "T", "çà", true);
    EcrireNombreDBase(g, "V", -2.5);
    return n++ == 1;
  }, nullptr);
  EXPECT_EQ(dbfLire(Chemin("O.DBF")).substr(34 + 64 + 1, 9), "\x87\x85   -2.5");
  LireFichierDBase(Contexte, Chemin("O.DBF"), [&](TypeFichierDBase& g) {
    EXPECT_EQ(LireChaineDBase(g, "T", true), "çà");
    EXPECT_EQ(LireNombreDBase(g, "V"), -2.5);
    std::string valeur = "x";
    EXPECT_EQ(AccederChamp(g, "V", false, true, valeur), 2);
    EXPECT_EQ(valeur, "-2.5");
    EXPECT_EQ(AccederChamp(g, "ABSENT", false, true, valeur), 0);
    EXPECT_EQ(valeur, "");
    return false;
  });
}

// In mode 1 a missing field read in every record is shown once; reading a field as another
// type is signalled and gives nothing.
TEST_F(DBaseTest, SignallingModes) {
  const std::string chemin = EcrireEleves("M.DBF", {{"A", Juillet14}, {"B", Juillet14}, {"C", 0}});
  Contexte.ModeErreur = 1;
  int vus = 0;
  LireFichierDBase(Contexte, chemin, [&](TypeFichierDBase& f) {
    EXPECT_EQ(LireChaineDBase(f, "PRENOM", false), "");
    EXPECT_EQ(LireNombreDBase(f, "NOM"), 0);
    EXPECT_EQ(LireChaineDBase(f, "NAISS", false), "");
    ++vus;
    return false;
  });
  EXPECT_EQ(vus, 3);
  ASSERT_EQ(Messages.size(), 9u);  // each message shown again when another came between
  EXPECT_EQ(Messages[0], "Le champ PRENOM est absent du fichier " + chemin + ".");
  Messages.clear();
  LireFichierDBase(Contexte, chemin, [&](TypeFichierDBase& f) {
    (void)LireChaineDBase(f, "PRENOM", false);
    return false;
  });
  EXPECT_EQ(Messages.size(), 1u);
  // Mode 0: the first raises and the reading ends, shown.
  Contexte.ModeErreur = 0;
  Messages.clear();
  vus = 0;
  LireFichierDBase(Contexte, chemin, [&](TypeFichierDBase& f) {
    ++vus;
    (void)LireNombreDBase(f, "NOM");
    return false;
  });
  EXPECT_EQ(vus, 1);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "La valeur ne peut pas être convertie en nombre.\r\nFichier : " + chemin + ", champ : NOM");
}

// A text that is no number or no date is the platform's conversion error: shown with the file's
// name, then passed on.
TEST_F(DBaseTest, ConversionErrors) {
  const std::string chemin = EcrireEleves("X.DBF", {{"A", Juillet14}});
  std::string o = dbfLire(chemin);
  o.replace(98 + 21, 8, "2006X714");
  dbfEcrire(chemin, o);
  EXPECT_THROW(LireEleves(chemin), platform::EConvertError);
  EXPECT_EQ(Messages, std::vector<std::string>{"Des données du fichier dBase " + chemin + " n'ont pas pu être converties."});
  for (const char* date : {"2007    ", "20070230", "00000101"}) {
    o.replace(98 + 21, 8, date);
    dbfEcrire(chemin, o);
    EXPECT_THROW(LireEleves(chemin), platform::EConvertError) << date;
  }
  TypeFichierDBase f;
  InitialiserFichier(Contexte, Chemin("Y.DBF"), f);
  (void)AjouterChampDBase("V", ChampDBaseNombre, 6, 0, f);
  for (const char* texte : {"1e3", "  +7", " -0.5"}) {
    f.Tampon = std::string(" ") + texte + std::string(6 - std::strlen(texte), ' ');
    EXPECT_NO_THROW((void)LireNombreDBase(f, "V")) << texte;
  }
  EXPECT_EQ(LireNombreDBase(f, "V"), -0.5);
  for (const char* texte : {"*****", "1,5", "0x10", "inf", "1 2"}) {
    f.Tampon = std::string(" ") + texte + std::string(6 - std::strlen(texte), ' ');
    EXPECT_THROW((void)LireNombreDBase(f, "V"), platform::EConvertError) << texte;
  }
}

// Numbers are written and read with "." and rounded half away from zero whatever the process's
// numeric locale: the window layer sets the user's, where the separator may be a comma.
TEST_F(DBaseTest, NumbersIgnoreTheLocale) {
  struct Cas {
    double Nombre;
    int Longueur, Decimales;
    std::string Octets;
  };
  const std::vector<Cas> cas = {
      {3.5, 6, 2, "  3.50"}, {2.5, 4, 0, "   3"}, {-1.5, 4, 0, "  -2"}, {0.5, 3, 0, "  1"},
      {-0.4, 3, 0, "  0"},   {1.25, 5, 1, "  1.3"}, {-1, 10, 0, "        -1"},
  };
  const auto essayer = [&](const char* quand) {
    for (const Cas& c : cas) {
      TypeFichierDBase f;
      InitialiserFichier(Contexte, Chemin("N.DBF"), f);
      (void)AjouterChampDBase("V", ChampDBaseNombre, c.Longueur, static_cast<std::uint8_t>(c.Decimales), f);
      f.Tampon.assign(f.LongueurEnregistrement(), ' ');
      EcrireNombreDBase(f, "V", c.Nombre);
      EXPECT_EQ(f.Tampon.substr(1), c.Octets) << quand << " " << c.Nombre;
    }
    TypeFichierDBase f;
    InitialiserFichier(Contexte, Chemin("N.DBF"), f);
    (void)AjouterChampDBase("V", ChampDBaseNombre, 6, 2, f);
    f.Tampon = "   3.50";
    EXPECT_EQ(LireNombreDBase(f, "V"), 3.5) << quand;
    f.Tampon = "   3,50";
    EXPECT_THROW((void)LireNombreDBase(f, "V"), platform::EConvertError) << quand;
  };
  essayer("C");
  const bool virgule = dbfLocaleVirgule(Dossier.Chemin);
  if (virgule) essayer("fr_FR");
  std::setlocale(LC_NUMERIC, "C");
  ::unsetenv("LOCPATH");
  if (!virgule) GTEST_SKIP() << "no locale with a decimal comma";
}

// A header, descriptors or a count that do not hold together hand no record: the reading shows
// "Le fichier %s est endommagé." and opening raises it.
TEST_F(DBaseTest, DamagedFilesHandNoRecord) {
  const std::string bon = dbfLire(EcrireEleves("BON.DBF", {{"A", Juillet14}, {"B", 0}}));
  auto avec = [&](std::size_t i, std::string octets) {
    std::string o = bon;
    o.replace(i, octets.size(), octets);
    return o;
  };
  const std::vector<std::pair<const char*, std::string>> endommages = {
      {"record length above the fields", avec(10, std::string("\x1E\x00", 2))},
      {"record length below the fields", avec(10, std::string("\x10\x00", 2))},
      {"a field beyond the record", avec(64 + 16, "\x09")},
      {"a header without room for its terminator", avec(8, std::string("\x60\x00", 2))},
      {"a header shorter than its descriptors", avec(8, std::string("\x40\x00", 2))},
      {"a count past the file", avec(4, std::string("\x03\x00\x00\x00", 4))},
      {"a huge count", avec(4, std::string("\xFF\xFF\xFF\xFF", 4))},
      {"a record length of 0", avec(10, std::string("\x00\x00", 2))},
      {"a file cut in its records", bon.substr(0, 120)},
      {"a file cut in its descriptors", bon.substr(0, 50)},
      {"a header cut short", bon.substr(0, 31)},
      {"an empty file", std::string()},
  };
  const std::string chemin = Chemin("ABIME.DBF");
  for (const auto& [cas, octets] : endommages) {
    dbfEcrire(chemin, octets);
    Messages.clear();
    int vus = 0;
    LireFichierDBase(Contexte, chemin, [&](TypeFichierDBase&) {
      ++vus;
      return false;
    });
    EXPECT_EQ(vus, 0) << cas;
    EXPECT_EQ(Messages, std::vector<std::string>{"Le fichier " + chemin + " est endommagé."}) << cas;
    TypeFichierDBase f;
    EXPECT_THROW((void)OuvrirFichierDBase(Contexte, chemin, f), EDBError) << cas;
    EXPECT_EQ(f.Handle, nullptr) << cas;
  }
  // A terminator of one byte still reads; so do the records that follow the header's length.
  std::string court = bon;
  court.erase(97, 1);
  court[8] = '\x61';
  dbfEcrire(chemin, court);
  EXPECT_EQ(LireEleves(chemin).size(), 2u);
  // A file that cannot be opened is shown and not read; one above 256 MiB is refused unread.
  Messages.clear();
  TypeFichierDBase f;
  EXPECT_FALSE(OuvrirFichierDBase(Contexte, Chemin("ABSENT.DBF"), f));
  EXPECT_EQ(Messages, std::vector<std::string>{"Impossible d'ouvrir le fichier dBase " + Chemin("ABSENT.DBF") + "."});
  EXPECT_FALSE(OuvrirFichierDBase(Contexte, Dossier.Texte(), f));
  std::filesystem::resize_file(chemin, static_cast<std::uintmax_t>(platform::TailleMaxFichierEntrant) + 1);
  Messages.clear();
  EXPECT_TRUE(LireEleves(chemin).empty());
  EXPECT_EQ(Messages, std::vector<std::string>{"Le fichier " + chemin + " dépasse 256 Mio : il n'est pas lu."});
}

// The file is replaced whole once its records are written, the former kept as ".BAK": a
// creation or a writing that fails leaves both as they were.
TEST_F(DBaseTest, AFailedCreationKeepsTheFormerFileAndItsBackup) {
  const std::string chemin = EcrireEleves("EXPORT.DBF", {{"Ancien", Juillet14}});
  const std::string ancien = dbfLire(chemin);
  EcrireEleves("EXPORT.DBF", {{"Nouveau", Juillet14}});
  EXPECT_EQ(dbfLire(Chemin("EXPORT.BAK")), ancien);
  const std::string actuel = dbfLire(chemin);
  EXPECT_NE(actuel, ancien);
  // A record that fails in the middle of the writing.
  TypeFichierDBase f;
  InitialiserFichier(Contexte, chemin, f);
  (void)AjouterChampDBase("NOM", ChampDBaseCaractere, 20, 0, f);
  int n = 0;
  EXPECT_THROW(EcrireFichierDBase(f, nullptr,
                                  [&](TypeFichierDBase& g) {
                                    EcrireChaineDBase(g, "NOM", "x", false);
                                    if (++n == 3) throw std::runtime_error("interrompu");
                                    return false;
                                  },
                                  nullptr),
               std::runtime_error);
  EXPECT_EQ(f.Handle, nullptr);
  EXPECT_EQ(dbfLire(chemin), actuel);
  EXPECT_EQ(dbfLire(Chemin("EXPORT.BAK")), ancien);
  // A name whose backup's second name the folder cannot take (the backup's name is longer than
  // the file's): the first writing works, the second fails when it keeps the former file.
  const std::string longNom = std::string(246, 'L') + ".D";
  const std::string cheminLong = EcrireEleves(longNom, {{"Long", Juillet14}});
  dbfEcrire(Chemin(std::string(246, 'L') + ".BAK"), "sauvegarde");
  const std::string avantLong = dbfLire(cheminLong);
  Messages.clear();
  try {
    EcrireEleves(longNom, {{"Perdu", Juillet14}});
    FAIL();
  } catch (const EDBError& e) {
    EXPECT_EQ(std::string(e.what()), "Impossible de créer le fichier dBase " + cheminLong + ".");
  }
  EXPECT_EQ(dbfLire(cheminLong), avantLong);
  EXPECT_EQ(dbfLire(Chemin(std::string(246, 'L') + ".BAK")), "sauvegarde");
  // A folder that does not exist: the creation raises, no handle.
  TypeFichierDBase g;
  InitialiserFichier(Contexte, Chemin("absent/X.DBF"), g);
  EXPECT_THROW((void)CreerFichierDBase(g), EDBError);
  EXPECT_EQ(g.Handle, nullptr);
  EcrireEnregistrements(g, nullptr, nullptr, nullptr);  // nothing without a handle
  EXPECT_FALSE(std::filesystem::exists(Chemin("absent")));
}

// The header written to a caller's stream, the records counted by the caller.
TEST_F(DBaseTest, HeaderToAStream) {
  TypeFichierDBase f;
  InitialiserFichier(Contexte, "S.DBF", f);
  (void)AjouterChampDBase("A", ChampDBaseLogique, 1, 0, f);
  platform::TFluxMemoire flux;
  EXPECT_TRUE(EcrireEnteteDansFlux(flux, f));
  EXPECT_EQ(flux.Taille(), 66);
  flux.Ecrire(" V", 2);
  f.Entete[4] = 1;
  TerminerFlux(flux, f);
  const auto& o = flux.Octets();
  ASSERT_EQ(o.size(), 69u);
  EXPECT_EQ(o[4], 1);
  EXPECT_EQ(o[64], 0x0D);
  EXPECT_EQ(o[68], 0x1A);
  EXPECT_EQ(flux.Position(), 66);
  // The program's context shows its messages in the application's message box.
  TContexteApplication application;
  std::vector<std::pair<std::string, int>> montres;
  DialoguesDonnees(application).AfficherMessage = [&](const std::string& texte, std::uint8_t, std::uint8_t boutons,
                                                      const std::string&) {
    montres.emplace_back(texte, boutons);
    return 1;
  };
  TContexteDBase& programme = ContexteDBase(application);
  EXPECT_EQ(&programme, &ContexteDBase(application));
  EXPECT_EQ(programme.ModeErreur, 2);
  EXPECT_TRUE(programme.Epurer);
  LireFichierDBase(programme, Chemin("ABSENT.DBF"), nullptr);
  EXPECT_EQ(montres, (std::vector<std::pair<std::string, int>>{
                         {"Impossible d'ouvrir le fichier dBase " + Chemin("ABSENT.DBF") + ".", 8}}));
}
