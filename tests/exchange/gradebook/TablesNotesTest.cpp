#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "exchange/dbase/FichiersDBase.h"
#include "exchange/gradebook/TablesNotes.h"
#include "exchange/gradebook/ValeursNotes.h"
#include "platform/Dates.h"
#include "platform/Flux.h"

using namespace brevanor;

namespace {

std::string notesOctets(const TTableNotes& t, const TExportNotes& e = {}) {
  platform::TFluxMemoire flux;
  EcrireTableNotes(t, e, flux);
  return std::string(flux.Octets().begin(), flux.Octets().end());
}

std::string notesMessage(const TTableNotes& t) {
  try {
    (void)notesOctets(t);
  } catch (const EExportNotes& x) {
    return x.what();
  }
  return {};
}

// Computed rows: the row's rank picks its value in these lists.
const char* const notesNoms[] = {"M.", "Mme"};
std::uint32_t notesDeuxLignes(const TExportNotes&) { return 2; }
std::uint32_t notesUneLigne(const TExportNotes&) { return 1; }
std::uint32_t notesAucuneLigne(const TExportNotes&) { return 0; }
TValeurNotes notesRang(const TExportNotes&, const TLigneNotes& l) { return TValeurNotes::DeNombre(l.Numero + 1); }
TValeurNotes notesNom(const TExportNotes&, const TLigneNotes& l) { return TValeurNotes::DeTexte(notesNoms[l.Numero]); }

constexpr std::array notesCiviliteChamps{CalculN("IDENT", 'N', 6, notesRang), CalculN("NOM", 'C', 5, notesNom)};
constexpr TTableNotes notesCivilite{
    .Fichier = "ZOK_CIVILITE.DBF", .Champs = notesCiviliteChamps, .Lignes = notesDeuxLignes};

class NotesTest : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserDBase(); }
  void TearDown() override { FinaliserDBase(); }
};

}  // namespace

// Two civilities: the header (version, date bytes, count, lengths 98 and 12, 20 zero bytes),
// IDENT N 6 and NOM C 5, the terminator, two records and the end byte: 123 bytes.
TEST_F(NotesTest, TableBytes) {
  std::string attendu("\x03\x5F\x04\x1C\x02\x00\x00\x00\x62\x00\x0C\x00", 12);
  attendu += std::string(20, '\0');
  const auto descripteur = [](const char* nom, char type, char largeur) {
    std::string d(32, '\0');
    d.replace(0, std::char_traits<char>::length(nom), nom);
    d[11] = type;
    d[16] = largeur;
    return d;
  };
  attendu += descripteur("IDENT", 'N', 6) + descripteur("NOM", 'C', 5);
  attendu += std::string("\x0D\x00", 2);
  attendu += "      1M.   ";
  attendu += "      2Mme  ";
  attendu += '\x1A';
  const std::string octets = notesOctets(notesCivilite);
  EXPECT_EQ(octets.size(), 123u);
  EXPECT_EQ(octets, attendu);

  // No row: the header, the descriptors and the terminator, a count of 0.
  TTableNotes vide = notesCivilite;
  vide.Lignes = notesAucuneLigne;
  const std::string sansLigne = notesOctets(vide);
  EXPECT_EQ(sansLigne.size(), 98u + 1);
  EXPECT_EQ(sansLigne[4], '\0');
  EXPECT_EQ(sansLigne.back(), '\x1A');
}

// Each case: a value and the bytes of its field.
TEST_F(NotesTest, ValueRules) {
  struct Cas {
    TChampNotes Champ;
    TValeurNotes Valeur;
    std::string Octets;
  };
  static std::vector<Cas> cas;
  cas = {
      {BlancN("V", 'N', 10), TValeurNotes::DeNombre(-1), "        -1"},
      {BlancN("V", 'N', 3), TValeurNotes::DeNombre(2.5), "  3"},
      {BlancN("V", 'N', 3), TValeurNotes::DeNombre(-1.5), " -2"},
      {BlancN("V", 'N', 6), TValeurNotes::Blanc(), "      "},
      {BlancN("V", 'D', 8), TValeurNotes::DeDate(0), "        "},
      {BlancN("V", 'D', 8), TValeurNotes::DeDate(platform::EncoderDate(2009, 3, 14)), "20090314"},
      // A time of day without date is day 0 of the date scale; midnight is no date.
      {BlancN("V", 'D', 8), TValeurNotes::DeDate(8.0 / 24), "18991230"},
      {BlancN("V", 'C', 4), TValeurNotes::DeTexte("été"), "\x82t\x82 "},
      {BlancN("V", 'C', 4), TValeurNotes::TelQuel("été"), "\xE9t\xE9 "},
      {BlancN("V", 'C', 3), TValeurNotes::DeTexte("abcdef"), "abc"},
  };
  for (std::size_t i = 0; i < cas.size(); ++i) {
    static std::size_t courant;
    courant = i;
    static std::array<TChampNotes, 1> champs;
    champs = {cas[i].Champ};
    champs[0].Regle = RegleNotes::Calcul;
    champs[0].Calcul = [](const TExportNotes&, const TLigneNotes&) { return cas[courant].Valeur; };
    const TTableNotes t{.Fichier = "V.DBF", .Champs = champs, .Lignes = notesUneLigne};
    const std::string octets = notesOctets(t);
    const std::size_t debut = 32 + 32 + 2 + 1;
    EXPECT_EQ(octets.substr(debut, cas[i].Octets.size()), cas[i].Octets) << "case " << i;
  }
}

// A number wider than its field, a value of the wrong kind, a field list past the 16-bit
// lengths: the table fails with the file, the field, the record and the value named.
TEST_F(NotesTest, FailuresNameTheirPlace) {
  static constexpr std::array large{CalculN("IDENT", 'N', 6, notesRang),
                                    CalculN("DUREESERV", 'N', 5, [](const TExportNotes&, const TLigneNotes& l) {
                                      return TValeurNotes::DeNombre(l.Numero == 1 ? 100000 : 5);
                                    })};
  const std::string m = notesMessage({.Fichier = "ZOK_SERVICEPREV.DBF", .Champs = large, .Lignes = notesDeuxLignes});
  for (const char* mot : {"ZOK_SERVICEPREV.DBF", "DUREESERV", "2", "100000"})
    EXPECT_NE(m.find(mot), std::string::npos) << m;

  static constexpr std::array date{
      CalculN("D", 'D', 8, [](const TExportNotes&, const TLigneNotes&) { return TValeurNotes::DeTexte("x"); })};
  const std::string d = notesMessage({.Fichier = "D.DBF", .Champs = date, .Lignes = notesUneLigne});
  EXPECT_NE(d.find("D.DBF"), std::string::npos) << d;
  EXPECT_NE(d.find("1"), std::string::npos) << d;

  TTableNotes t{.Fichier = "L.DBF", .Lignes = notesUneLigne};
  t.ChampsVariables = [](const TExportNotes&) {
    std::vector<TChampNotes> c;
    for (int i = 0; i < 258; ++i) c.push_back(BlancN("X", 'C', 255));
    return c;
  };
  EXPECT_NE(notesMessage(t).find("L.DBF"), std::string::npos);
}

// The grid conversions: a week of five open days out of six, 10 places of 60 minutes from
// 08:00.
TEST_F(NotesTest, GridMinutes) {
  TGrilleNotes g;
  g.PlacesParJour = 10;
  g.MinutesParPas = 60;
  g.DebutJournee = MinutesDeTexteHeure("08:00");
  g.JoursOuverts = {true, true, false, true, true, true, false};  // Monday .. Sunday
  EXPECT_EQ(g.DebutJournee, 480);
  EXPECT_EQ(MinutesDansSemaine(g, 0), 480);
  EXPECT_EQ(MinutesDansSemaine(g, 23), 4980);
  EXPECT_EQ(MinutesDansSemaine(g, 49), 5 * 1440 + 9 * 60 + 480);
  EXPECT_EQ(MinutesDansSemaine(g, 50), -1);
  EXPECT_EQ(MinutesDePas(g, 3), 180);
  EXPECT_EQ(MinutesDePas(g, 0xFFFFFFFFu), 0);
  EXPECT_EQ(MinutesDeDuree(1.0 / 24 + 0.4 / 1440), 60);
  EXPECT_EQ(MinutesDeTexteHeure("9:"), 540);
  EXPECT_EQ(MinutesDeTexteHeure("x"), 0);

  // Session days from Friday 13 March 2009 (Wednesday and Sunday closed): day 0 is the Friday
  // itself, day 1 the Saturday, day 2 skips Sunday to Monday, day 4 skips Wednesday; from the
  // closed Sunday, day 0 is the Monday.
  const double vendredi = platform::EncoderDate(2009, 3, 13);
  EXPECT_EQ(JoursCalendairesSession(g, 0, vendredi), 0);
  EXPECT_EQ(JoursCalendairesSession(g, 1, vendredi), 1);
  EXPECT_EQ(JoursCalendairesSession(g, 2, vendredi), 3);
  EXPECT_EQ(JoursCalendairesSession(g, 4, vendredi), 6);
  EXPECT_EQ(JoursCalendairesSession(g, 0, vendredi + 2), 1);
  g.JoursOuverts = {};
  EXPECT_EQ(JoursCalendairesSession(g, 2, vendredi), 0);
}

TEST_F(NotesTest, EnumerationTexts) {
  EXPECT_EQ(TexteEnumerationNotes(TextesModeRepartition, 5), "Personnalise");
  EXPECT_EQ(TexteEnumerationNotes(TextesModeRepartition, 6), "");
  EXPECT_EQ(TexteEnumerationNotes(TextesSupportProfesseur, 7, TexteSupportProfesseurAutre), "?");
}
