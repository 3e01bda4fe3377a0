// The number entry and the group dialogs without their windows: the modes' bounds and checks,
// the value as shown, the group name's length and answer, and the replacement question with
// its swap, on names of a school built through the product's orders.
#include <gtest/gtest.h>

#include <string>

#include "kernel/Traduire.h"
#include "ui/parameters/models/SaisieGroupe.h"
#include "ui/parameters/models/SaisieNombre.h"
#include "ui/parameters/models/EcoleGroupesEssai.h"

namespace brevanor {
namespace {

using sngMode = TModeSaisieNombre;

// Ouvrir takes the mode as a bare 8-bit number, hence the cast. The entry comes back by value, so
// each check works on its own state.
TSaisieNombre sngOuverte(sngMode mode, std::int32_t valeur) {
  TSaisieNombre s;
  s.Ouvrir(static_cast<std::uint8_t>(mode), valeur);
  return s;
}

TEST(SaisieNombre, NumberModesCheckTheirEntries) {
  const std::string format = TraduireOuCle(TSaisieNombre::CleFormatNonValide);
  const std::string rencontre = TraduireOuCle(TSaisieNombre::CleRencontreHorsValeurs);
  // An empty message stands for an accepted entry; valeur is what the entry holds afterwards,
  // whether taken, kept or replaced.
  struct Cas {
    sngMode mode;
    const char* saisie;
    std::string message;
    std::int32_t valeur;  // starting from 7
    const char* affiche;
  };
  // A refusal does not always keep the old value: the step mode refuses 12 and 0 and falls back to
  // 1, while the meeting length refuses 2 and 31 and stays on 7. An empty text is a valid step,
  // stored as -1, but a format error for a meeting length. 99999999999 does not fit 32 bits and is
  // reported as a format error too, and the spaces around 28 are ignored.
  const Cas cas[] = {
      {sngMode::Echelon, "12", TSaisieNombre::MessageEchelons, 1, "1"},
      {sngMode::Echelon, "0", TSaisieNombre::MessageEchelons, 1, "1"},
      {sngMode::Echelon, "", "", -1, ""},
      {sngMode::Echelon, "11", "", 11, "11"},
      {sngMode::Echelon, "1x", format, 7, "7"},
      {sngMode::DureeRencontre, "2", rencontre, 7, "7"},
      {sngMode::DureeRencontre, "31", rencontre, 7, "7"},
      {sngMode::DureeRencontre, "3", "", 3, "3"},
      {sngMode::DureeRencontre, "30", "", 30, "30"},
      {sngMode::DureeRencontre, "", format, 7, "7"},
      {sngMode::Effectif, "abc", format, 7, "7"},
      {sngMode::Effectif, "999", "", 999, "999"},
      {sngMode::EffectifParGroupe, "99999999999", format, 7, "7"},
      {sngMode::EffectifParClasse, " 28 ", "", 28, "28"},
  };
  // The entry is reopened on 7 for each row, so no row sees the value left by the one before, and
  // a kept 7 cannot be mistaken for the fallback 1 or the empty step's -1.
  for (const Cas& c : cas) {
    TSaisieNombre s = sngOuverte(c.mode, 7);
    EXPECT_EQ(s.NombreSaisi(c.saisie), c.message) << static_cast<int>(c.mode) << " '" << c.saisie << "'";
    EXPECT_EQ(s.Valeur, c.valeur) << static_cast<int>(c.mode) << " '" << c.saisie << "'";
    EXPECT_EQ(s.TexteValeur(), c.affiche) << static_cast<int>(c.mode) << " '" << c.saisie << "'";
  }
  // The step's field starts on 1 for 0 and empty for no step; a step of 0 or less shows nothing.
  EXPECT_EQ(sngOuverte(sngMode::Echelon, 0).TexteInitialNombre(), "1");
  EXPECT_EQ(sngOuverte(sngMode::Echelon, -1).TexteInitialNombre(), "");
  EXPECT_EQ(sngOuverte(sngMode::Echelon, 0).TexteValeur(), "");
  // The blank for 0 belongs to the step mode; a headcount of 0 is shown as a number.
  EXPECT_EQ(sngOuverte(sngMode::Effectif, 0).TexteValeur(), "0");
  EXPECT_EQ(sngOuverte(sngMode::DureeRencontre, 12).TexteInitialNombre(), "12");
}

TEST(SaisieNombre, DurationModesKeepTheirBoundsAndOptions) {
  TSaisieNombre duree = sngOuverte(sngMode::Duree, 60);
  // Values are minutes: 9 and 481 lie just outside the accepted 10 to 480, and a refusal leaves
  // the 60 in place.
  for (const std::int32_t refusee : {9, 481, -5}) {
    EXPECT_FALSE(duree.DureeSaisie(refusee)) << refusee;
    EXPECT_EQ(duree.Valeur, 60);
  }
  EXPECT_TRUE(duree.DureeSaisie(10));
  EXPECT_TRUE(duree.DureeSaisie(480));
  EXPECT_EQ(duree.Valeur, 480);
  TSaisieNombre apport = sngOuverte(sngMode::Apport, 0);
  // The contribution's limit is 99 hours: 99 x 60 = 5940 is taken and shown as 99h00, one minute
  // more is refused.
  EXPECT_FALSE(apport.DureeSaisie(5941));
  EXPECT_TRUE(apport.DureeSaisie(5940));
  EXPECT_EQ(apport.TexteValeur(), "99h00");
  EXPECT_EQ(sngOuverte(sngMode::Decharge, 90).TexteValeur(), "1h30");
  // The duration mode shows seconds too.
  const std::string hms = sngOuverte(sngMode::Duree, 90).TexteValeur();
  // 90 minutes split into 1 hour and 30 minutes. Only the start and the end of the text are
  // compared, which leaves the minutes' unit free.
  EXPECT_EQ(hms.rfind("1h 30", 0), 0u) << hms;
  EXPECT_EQ(hms.substr(hms.size() - 4), " 00s") << hms;
  // Contribution and discharge show hundredths when the kit's option is off; the duration never.
  EXPECT_TRUE(apport.DureeEnCentiemes(false));
  EXPECT_FALSE(apport.DureeEnCentiemes(true));
  EXPECT_FALSE(duree.DureeEnCentiemes(false));
  // Each mode has its captions; an unknown mode is a plain headcount.
  EXPECT_STREQ(DescriptionSaisieNombre(2).CleTitre, "FicSaisieNumeriqueDureeSaisieEchelon");
  EXPECT_STREQ(DescriptionSaisieNombre(7).CleLibelle, "FicSaisieNumeriqueSaisieEffectifParClasse");
  // The addresses are compared, not the texts: an unknown mode gets the very description of mode
  // 1.
  EXPECT_EQ(&DescriptionSaisieNombre(200), &DescriptionSaisieNombre(1));
  TSaisieNombre inconnu;
  // 12 is an entry the step mode refuses, so its acceptance here shows that an unknown mode does
  // not take the step's bounds.
  inconnu.Ouvrir(200, 5);
  EXPECT_EQ(inconnu.NombreSaisi("12"), "");
  EXPECT_EQ(inconnu.Valeur, 12);
}

TEST(SaisieGroupe, NameIsCutToSixteenCharactersAndGivenOnlyWhenValidated) {
  EXPECT_EQ(TSaisieNomGroupe::NomInitial("ABCDEFGHIJKLMNOPQ"), "ABCDEFGHIJKLMNOP");
  // The limit counts characters, not bytes: é takes two bytes in UTF-8, so a cut at 16 bytes would
  // leave only 8 letters.
  EXPECT_EQ(TSaisieNomGroupe::NomInitial("éééééééééééééééééé"), "éééééééééééééééé");
  EXPECT_EQ(TSaisieNomGroupe::NomInitial("G1"), "G1");
  // A cancelled dialog answers with an empty name, whatever was typed.
  EXPECT_EQ(TSaisieNomGroupe::Resultat(false, "Latin"), "");
  EXPECT_EQ(TSaisieNomGroupe::Resultat(true, "Latin"), "Latin");
}

using ConfirmationRemplacementEssai = essai::EcoleGroupes;

TEST_F(ConfirmationRemplacementEssai, QuestionNamesBothAndSwapsBack) {
  // The replacing item comes first and the replaced one second; the last argument supplies the
  // names that the question quotes.
  TConfirmationRemplacement c(TConfirmationRemplacement::GenreGroupe, ecole.Groupes[0], ecole.Groupes[1],
                              TConfirmationRemplacement::NomsDeLaBase(base));
  const std::string premiere = "\r\n\r\n" + TraduireOuCle("FicCnfrmLeGroupeMaj") + " 'G1' " +
                               TraduireOuCle("FicCnfrmRemplacera") + " " + TraduireOuCle("FicCnfrmLeGroupeMin") +
                               " 'G2' ?";
  EXPECT_EQ(c.Question(), premiere);
  c.Inverser();
  EXPECT_EQ(c.Remplacant, ecole.Groupes[1]);
  EXPECT_EQ(c.Remplace, ecole.Groupes[0]);
  // Only the piece around the verb is searched: G2 standing right before it proves that the swap
  // reached the text and not just the two numbers.
  EXPECT_NE(c.Question().find("'G2' " + TraduireOuCle("FicCnfrmRemplacera")), std::string::npos) << c.Question();
  c.Inverser();
  EXPECT_EQ(c.Question(), premiere);

  // Class parts: their own words and names.
  TConfirmationRemplacement p(TConfirmationRemplacement::GenrePartie, ecole.Parties[0], ecole.Parties[1],
                              TConfirmationRemplacement::NomsDeLaBase(base));
  const std::string q = p.Question();
  EXPECT_EQ(q.find("\r\n\r\n" + TraduireOuCle("FicCnfrmLaPartieMaj") + " '"), 0u) << q;
  EXPECT_NE(q.find(TraduireOuCle("FicCnfrmLaPartieMin") + " '"), std::string::npos) << q;
  EXPECT_NE(q.find("C1a"), std::string::npos) << q;
  // The replacing part is named first, so the order of the two names tells which one stays.
  EXPECT_LT(q.find("C1a"), q.find("C1b")) << q;
}

}  // namespace
}  // namespace brevanor
