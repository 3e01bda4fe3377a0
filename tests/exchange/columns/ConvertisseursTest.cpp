// The standard fields: a table of cells per kind, each read in both modes.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "exchange/columns/Convertisseurs.h"
#include "platform/Dates.h"
#include "platform/Texte.h"

namespace brevanor {
namespace {

// What reading a cell gave: the status of the remark, kConversion for the platform's
// conversion error, kAucune when the cell went through.
constexpr int kAucune = -1;
// This lies outside the statuses the tests expect of a remark (1, 3 and 4) and differs from
// kAucune, so one integer comparison tells a refusal, a conversion error and a success apart.
constexpr int kConversion = 100;

// Turns the outcome of Importer, which reports trouble by throwing, into one number. The message
// is written only when an exception is caught: after a success the caller's string still holds its
// earlier text, so a message is worth checking only after a refused read. An exception of another
// type goes through and fails the test.
int Lire(TChampImportExport& champ, const std::string& texte, std::uint8_t mode, std::string* message = nullptr) {
  try {
    champ.Importer(texte, mode);
  } catch (const EExceptionImportStatut& e) {
    if (message != nullptr) *message = e.what();
    return e.Statut;
  } catch (const platform::EConvertError& e) {
    if (message != nullptr) *message = e.what();
    return kConversion;
  }
  return kAucune;
}

// A duration is held as a fraction of a day, hence the factor of 1440 minutes. Rounding to a
// thousandth of a minute removes the binary error of values such as 50/1440, which lets the tests
// compare with exact equality.
double Minutes(const TChampStringDuree& champ) { return std::round(champ.Valeur.Valeur * 1440 * 1000) / 1000; }

TEST(ChampDuree, TextesDansLesDeuxModes) {
  struct Cas {
    const char* texte;
    int statut;       // the same in both modes unless statutMode1 says otherwise
    double minutes;   // the value when it went through
    // Left empty, it means that mode 1 answers like mode 0. It is filled with kAucune for texts
    // that mode 0 refuses and mode 1 lets through by falling back on the default.
    std::optional<int> statutMode1 = std::nullopt;
  };
  // A number without a minutes part counts hours: "75" is 75 * 60 = 4500 minutes, and "1,25" is an
  // hour and a quarter, the same 75 minutes as "1h15". The decimal mark must be a comma. A missing
  // half, as in "1h" or "h15", ends in the conversion error in both modes.
  const Cas cas[] = {
      {"1h15", kAucune, 75},   {"1:15", kAucune, 75},    {"75", kAucune, 75 * 60},
      {"-1h30", kAucune, -90}, {"1,25", kAucune, 75},    {" 2h00 ", kAucune, 120},
      {"1.25", 3, 0, kAucune}, {"1h75", 3, 0, kAucune},  {"1h2h", 3, 0, kAucune},
      {"1h", kConversion, 0},  {"h15", kConversion, 0},  {"1x5", 3, 0, kAucune},
  };
  for (const Cas& c : cas) {
    for (std::uint8_t mode : {0, 1}) {
      // A new field for each read, so that a value left by the previous mode cannot pass for the
      // result of this one.
      TChampStringDuree champ("D", false, "", "Durée");
      const int attendu = mode == 1 && c.statutMode1 ? *c.statutMode1 : c.statut;
      EXPECT_EQ(Lire(champ, c.texte, mode), attendu) << c.texte << " mode " << int(mode);
      if (attendu == kAucune) {
        // A case with its own mode 1 status gets here only in mode 1, where the field has taken
        // its default. No default is set in this test, so 0 is expected rather than the table's
        // minutes.
        EXPECT_EQ(Minutes(champ), c.statutMode1 ? 0 : c.minutes) << c.texte;
      }
    }
  }
}

TEST(ChampDuree, MessageDUneDureeIncorrecte) {
  TChampStringDuree champ("D", false, "", "Durée");
  std::string message;
  ASSERT_EQ(Lire(champ, "1.25", 0, &message), 3);
  EXPECT_EQ(message,
            "La valeur 1.25 ne peut être convertie en durée.\r\nExemples corrects : 1h15 pour 75 minutes ou 1,25 pour 75 "
            "minutes.");
}

TEST(ChampDuree, PasHoraireEnMode1EtEnMode0) {
  TChampStringDuree champ("D", false, "", "Durée");
  // The step is 30 minutes. Mode 1 moves the value to a multiple of it: 50 minutes is 1.67 steps
  // and gives 60. Ties go to the even count: 45 minutes (1.5 steps) and 75 minutes (2.5 steps)
  // both become 2 steps. Ten minutes would round to none, yet gives one whole step.
  champ.Pas.Valeur = 30 / 1440.0;
  const std::pair<const char*, double> cas[] = {{"0h50", 60}, {"0h40", 30}, {"0h45", 60}, {"1h15", 60}, {"0h10", 30},
                                                {"1h00", 60}};
  for (auto [texte, minutes] : cas) {
    EXPECT_EQ(Lire(champ, texte, 1), kAucune) << texte;
    EXPECT_EQ(Minutes(champ), minutes) << texte;
  }
  std::string message;
  // The strict mode does not round: the text that mode 1 turned into 60 minutes is refused here
  // with status 1, while 1h30, exactly three steps, is accepted.
  EXPECT_EQ(Lire(champ, "0h50", 0, &message), 1);
  EXPECT_EQ(message, "La durée doit être un multiple du pas horaire 0h30");
  EXPECT_EQ(Lire(champ, "1h30", 0), kAucune);
}

TEST(ChampDuree, BornesDureesNommeesEtExport) {
  TChampStringDuree champ("D", false, "", "Durée");
  champ.Minimum.Valeur = 60 / 1440.0;
  champ.Maximum.Valeur = 120 / 1440.0;
  champ.Defaut.Valeur = 90 / 1440.0;
  std::string message;
  // "3h" fails while the text is being converted, before the bounds are looked at. "3" reads as
  // three hours, 180 minutes against a maximum of 120, and so reaches the bounds check; in mode 1
  // the same excess is replaced by the default of 90.
  EXPECT_EQ(Lire(champ, "3h", 0, &message), kConversion);
  EXPECT_EQ(Lire(champ, "3", 0, &message), 3);
  EXPECT_EQ(message,
            "La valeur est hors bornes.\r\nElle doit être supérieure ou égale à 1h00 et inférieure ou égale à 2h00.");
  EXPECT_EQ(Lire(champ, "3", 1), kAucune);
  EXPECT_EQ(Minutes(champ), 90);
  // Half a day is 720 minutes, far above the maximum of 120, and is still accepted: a named
  // duration is not held to the upper bound.
  champ.AjouterDureeNommee("DJ", 0.5);
  EXPECT_EQ(Lire(champ, "DJ", 0), kAucune);
  EXPECT_EQ(Minutes(champ), 720);
  EXPECT_EQ(Lire(champ, "dj", 1), kAucune);  // named durations are compared exactly: not one
  EXPECT_EQ(Minutes(champ), 90);
  // Registering the name again takes the place of the first value: with -1.0, "DJ" is refused in
  // mode 0 instead of giving 720 minutes.
  champ.AjouterDureeNommee("DJ", -1.0);
  EXPECT_EQ(Lire(champ, "DJ", 0), 3);
  champ.Valeur.Valeur = 75 / 1440.0;
  std::string texte;
  champ.Exporter(texte);
  EXPECT_EQ(texte, "1h15");
}

TEST(ChampDuree, CelluleVideSelonLeCaractereObligatoire) {
  TChampStringDuree facultatif("D", false, "", "Durée");
  // One twenty-fourth of a day is 60 minutes. A cell of blanks counts as empty and gives this
  // default even in mode 0, whereas a mandatory field refuses an empty cell even in mode 1.
  facultatif.Defaut.Valeur = 1 / 24.0;
  EXPECT_EQ(Lire(facultatif, "  ", 0), kAucune);
  EXPECT_EQ(Minutes(facultatif), 60);
  TChampStringDuree obligatoire("D", true, "", "Durée");
  std::string message;
  EXPECT_EQ(Lire(obligatoire, "", 1, &message), 4);
  EXPECT_EQ(message, "Le champ obligatoire \"Durée\" est vide");
}

TEST(ChampBooleen, TextesAcceptesEtRefuses) {
  const std::pair<const char*, bool> acceptes[] = {{"oui", true}, {"N", false}, {"Vrai", true}, {"0", false},
                                                   {" f ", false}, {"1", true}};
  for (std::uint8_t mode : {0, 1}) {
    for (auto [texte, valeur] : acceptes) {
      TChampStringBoolean champ("B", false, "", "Booléen");
      // The default is the opposite of the expected value, so a text that was not recognised and
      // fell back on the default would show up as a wrong result.
      champ.DefinirDefaut(!valeur);
      EXPECT_EQ(Lire(champ, texte, mode), kAucune) << texte;
      EXPECT_EQ(champ.ValeurBooleenne, valeur) << texte;
    }
  }
  TChampStringBoolean champ("B", false, "", "Booléen");
  champ.DefinirDefaut(true);
  EXPECT_EQ(Lire(champ, "yes", 0), 3);
  EXPECT_EQ(Lire(champ, "yes", 1), kAucune);
  EXPECT_TRUE(champ.ValeurBooleenne);
  // Being empty is judged against the default: the field holds true, its default, and counts as
  // empty, then stops doing so once the value is false.
  EXPECT_TRUE(champ.EstVide());
  champ.ValeurBooleenne = false;
  EXPECT_FALSE(champ.EstVide());
  champ.Reinitialiser();
  EXPECT_TRUE(champ.ValeurBooleenne);
}

TEST(ChampEnumere, VingtCinqTextesSurTroisLignes) {
  TChampEnumString champ("E", false, "", "Liste");
  for (int i = 1; i <= 25; ++i) champ.Valeurs.emplace_back("V" + std::to_string(i), i);
  champ.Defaut = "V3";
  std::string message;
  ASSERT_EQ(Lire(champ, "W", 0, &message), 3);
  const std::string debut = "La valeur doit appartenir à la liste de valeurs suivantes : \r\n V1, ";
  ASSERT_EQ(message.substr(0, debut.size()), debut);
  std::size_t lignes = 0;
  // Stepping two characters past each hit keeps the search from finding the same line break for
  // ever.
  for (std::size_t p = 0; (p = message.find("\r\n", p)) != std::string::npos; p += 2) ++lignes;
  EXPECT_EQ(lignes, 3u);  // after the head, after the 11th and after the 21st text
  EXPECT_NE(message.find("V11, \r\nV12"), std::string::npos);
  EXPECT_EQ(message.substr(message.size() - 4), "V25.");
  EXPECT_EQ(Lire(champ, "w", 1), kAucune);
  EXPECT_EQ(champ.Valeur, "V3");
  // The text is matched without regard to case, and the integer stored beside "V7" can then be
  // looked up from the value read.
  EXPECT_EQ(Lire(champ, "v7", 0), kAucune);
  EXPECT_EQ(champ.ValeurAssociee(champ.Valeur), 7);
}

TEST(ChampEntier, TextesBornesEtVide) {
  TChampStringInteger champ("I", false, "", "Entier");
  champ.Maximum = 100;
  champ.Defaut = 7;
  EXPECT_EQ(Lire(champ, "12a", 0), 3);
  // Mode 1 does not excuse a text that is no integer; it replaces only a readable number that
  // breaks a bound, as 120 does below. 99999999999 fits no 32-bit integer and is refused like a
  // malformed text, not replaced by the default 7.
  EXPECT_EQ(Lire(champ, "12a", 1), 3);
  std::string message;
  EXPECT_EQ(Lire(champ, "120", 0, &message), 3);
  EXPECT_EQ(message, "La valeur est hors bornes.\r\nElle doit être inférieure ou égale à 100.");
  EXPECT_EQ(Lire(champ, "120", 1), kAucune);
  EXPECT_EQ(champ.Valeur, 7);
  EXPECT_EQ(Lire(champ, "-42", 0), kAucune);
  EXPECT_EQ(champ.Valeur, -42);
  EXPECT_EQ(Lire(champ, "99999999999", 1), 3);
  EXPECT_EQ(Lire(champ, "", 0), kAucune);
  EXPECT_EQ(champ.Valeur, 7);
  champ.Obligatoire = true;
  champ.Parent = nullptr;
  EXPECT_EQ(Lire(champ, "", 0), 4);
}

TEST(ChampReel, PointEtVirguleSousLesDeuxReglages) {
  for (char decimal : {',', '.'}) {
    TReglagesNombres nombres;
    nombres.Decimal = decimal;
    TReglagesRegionaux reglages(nombres);
    reglages.ChoisirReglagesRegionaux(true, 1024);
    TChampStringDouble champ("R", false, "", "Réel");
    champ.DefinirReglages(&reglages);
    // Both marks are accepted whichever one the settings name, because a failed first try is
    // followed by a second with the other mark. Only the export depends on the setting.
    for (const char* texte : {"1.5", "1,5", " 1,5 "}) {
      EXPECT_EQ(Lire(champ, texte, 0), kAucune) << texte;
      EXPECT_EQ(champ.Valeur, 1.5);
    }
    EXPECT_EQ(Lire(champ, "1,5,", 0), kConversion);
    // Unlike the integer field, an empty real is a conversion error, even in mode 1 and in an
    // optional field.
    EXPECT_EQ(Lire(champ, "", 1), kConversion);
    EXPECT_EQ(reglages.Processus.Decimal, decimal);  // the second try left the settings as they were
    champ.Valeur = 2.25;
    std::string texte;
    champ.Exporter(texte);
    EXPECT_EQ(texte, std::string("2") + decimal + "25");
  }
}

TEST(ChampTexte, LongueurEpurationEtVide) {
  TChampStdString champ("S", true, "", "Nom");
  champ.LongueurMax = 5;
  EXPECT_EQ(Lire(champ, "abcdefg", 0), 1);
  EXPECT_EQ(Lire(champ, "abcdefg", 1), kAucune);
  EXPECT_EQ(champ.Valeur, "abcde");
  // Six characters, five of them taking two bytes each in UTF-8: a limit counted in bytes would
  // cut in the middle of the third letter.
  EXPECT_EQ(Lire(champ, "éèàùç!", 1), kAucune);
  EXPECT_EQ(champ.Valeur, "éèàùç");  // characters, not bytes
  champ.Epurer = 1;
  EXPECT_EQ(Lire(champ, "ab ", 0), 1);
  EXPECT_EQ(Lire(champ, "ab ", 1), kAucune);
  EXPECT_EQ(champ.Valeur, "ab");
  champ.PeutEtreVide = false;
  EXPECT_EQ(Lire(champ, "", 1), 4);
  TChampStdString facultatif("S", false, "", "Nom");
  // An optional field that may not be empty answers 3 in mode 0 rather than the 4 of a mandatory
  // one, and takes its default in mode 1. The rule also holds on the way out: exporting an empty
  // value throws.
  facultatif.PeutEtreVide = false;
  facultatif.Defaut = "X";
  EXPECT_EQ(Lire(facultatif, "", 0), 3);
  EXPECT_EQ(Lire(facultatif, "", 1), kAucune);
  EXPECT_EQ(facultatif.Valeur, "X");
  facultatif.Valeur.clear();
  std::string texte;
  EXPECT_THROW(facultatif.Exporter(texte), EExceptionImportExport);
}

TEST(ChampTelephoneListeEtMulti, ChiffresElementsEtSousChamps) {
  TChampStringTelephone tel("T", false, "", "Téléphone");
  EXPECT_EQ(Lire(tel, "01 23-45", 1), kAucune);
  EXPECT_EQ(tel.Valeur, "012345");
  EXPECT_EQ(Lire(tel, "01 23-45", 0), 1);
  EXPECT_EQ(Lire(tel, "0123", 0), kAucune);

  TChampStringListe liste("L", false, "", "Liste");
  liste.SeparateurElements = ',';
  // The empty element between the two commas is dropped without a remark, even in mode 0.
  EXPECT_EQ(Lire(liste, "a,,b", 0), kAucune);
  EXPECT_EQ(liste.Elements, (std::vector<std::string>{"a", "b"}));
  liste.LongueurMaxElement = 2;
  EXPECT_EQ(Lire(liste, "abc,d", 1), kAucune);
  EXPECT_EQ(liste.Elements, (std::vector<std::string>{"ab", "d"}));
  std::string message;
  EXPECT_EQ(Lire(liste, "abc,d", 0, &message), 1);
  EXPECT_EQ(message, "La valeur \"abc\" est trop longue (2 caractères maximum)");

  TChampStdStringMulti multi("M", false, "", "Adresse");
  multi.DefinirSousChamps(' ', {"Rue", "Ville"}, {3, 5});
  // There are three pieces for two sub-fields: the surplus "GH" joins the last one without the
  // separator, making "CDEFGH", which is then cut to its 5 characters. Mode 0 refuses the same
  // text and leaves that sub-field empty. An index past the last sub-field reads as an empty text.
  EXPECT_EQ(Lire(multi, "AB CDEF GH", 1), kAucune);
  EXPECT_EQ(multi.SousValeur(0), "AB");
  EXPECT_EQ(multi.SousValeur(1), "CDEFG");
  EXPECT_EQ(multi.SousValeur(2), "");
  EXPECT_EQ(Lire(multi, "AB CDEF GH", 0, &message), 1);
  EXPECT_EQ(multi.SousValeur(1), "");
  EXPECT_EQ(message,
            "Le champ Ville est trop long (5 caractères maximum)\r\nInfos : Ce champ est un champ composé des "
            "sous-champs séparés par \" \"\r\nSous-champ Rue (3 caractères maximum)\r\nSous-champ Ville (5 caractères "
            "maximum)");
}

TEST(ChampDate, FormatBornesEtExemple) {
  TReglagesRegionaux reglages;
  // The example quoted in the error message is today's date, so the clock is fixed to keep the
  // expected text constant.
  reglages.Aujourdhui = [] { return platform::EncoderDate(2007, 1, 31); };
  TChampStringDate champ("D", false, "", "Date");
  champ.DefinirReglages(&reglages);
  EXPECT_EQ(Lire(champ, "14/07/2006", 0), kAucune);
  EXPECT_EQ(champ.Valeur, platform::EncoderDate(2006, 7, 14));
  std::string texte;
  champ.Exporter(texte);
  EXPECT_EQ(texte, "14/07/2006");
  std::string message;
  for (const char* faux : {"31/02/2006", "2006-07-14", "14/07", "a"}) {
    EXPECT_EQ(Lire(champ, faux, 0, &message), 3) << faux;
    EXPECT_EQ(message, "Le format de date est incorrect.\r\nExemple correct : 31/01/2007");
  }
  champ.Defaut = 1;
  EXPECT_EQ(Lire(champ, "2006-07-14", 1), kAucune);
  EXPECT_EQ(champ.Valeur, 1);
  champ.Minimum = platform::EncoderDate(2006, 9, 1);
  // A year of two digits passes the format check: the remark is about the bounds, not about the
  // format.
  EXPECT_EQ(Lire(champ, "14/07/06", 0, &message), 3);
  EXPECT_EQ(message, "La valeur est hors bornes.\r\nElle doit être supérieure ou égale à 01/09/2006.");
}

}  // namespace
}  // namespace brevanor
