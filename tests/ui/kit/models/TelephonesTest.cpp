/*
 * Checks the telephone record, the mask functions, the SMS rules and the layout arithmetic without
 * creating a control. The mask tests take a number both ways: LireMasque parses the pattern,
 * FormaterAvecMasque gives the text shown, and ValeurDuTexteMasque brings that text back to the
 * stored number. The layout tests pass plain sizes and compare the places computed from them. The
 * tests share only the constant mask, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "ui/kit/models/Telephones.h"

namespace brevanor {
namespace {

using namespace identite;

// Three parts split by semicolons: the pattern, whether literals are stored (0 here, so the spaces
// are not), and the character shown in a blank place. The leading ! takes no place, which leaves
// 12 digits and 5 spaces, the 17 places expected below.
constexpr const char* MasqueTelephone = "!99 99 99 99 99 99;0;-";

TEST(Telephones, SettersNotifyOnlyAChangeAndGenresReadThrough) {
  TTelephones t;
  EXPECT_TRUE(t.EstVide());
  EXPECT_FALSE(t.AccepteSMS());
  int notifications = 0;
  TTelephones* emetteur = nullptr;
  t.SurModification = [&](TTelephones* s) {
    ++notifications;
    emetteur = s;
  };
  t.SetPortable("0612345678");
  t.SetPortable("0612345678");
  t.SetAccepteSMS(true);
  t.SetAccepteSMS(true);
  // Four setter calls but two changes: repeating a value already held stays silent.
  EXPECT_EQ(notifications, 2);
  EXPECT_EQ(emetteur, &t);
  EXPECT_EQ(t.TelephoneDuGenre(TGTPortable), "0612345678");
  EXPECT_FALSE(t.EstVide());

  // Setting by genre changes the number without calling the handler, so the count stays at 2. A
  // genre outside the enumeration is ignored on writing and reads as an empty text.
  t.SetTelephoneDuGenre(TGTBureau, "0123");
  t.SetTelephoneDuGenre(static_cast<TypeGenreTelephone>(3), "9");
  EXPECT_EQ(notifications, 2);
  EXPECT_EQ(t.Bureau(), "0123");
  EXPECT_EQ(t.TelephoneDuGenre(static_cast<TypeGenreTelephone>(3)), "");

  // The SMS choice alone does not make a record non-empty.
  TTelephones sms;
  sms.SetAccepteSMS(true);
  EXPECT_TRUE(sms.EstVide());

  // Assign: one notification when anything changed, none otherwise.
  TTelephones copie;
  // The first copy comes before the handler is attached, so only the later calls are counted.
  copie.Assign(t);
  int copies = 0;
  copie.SurModification = [&](TTelephones*) { ++copies; };
  copie.Assign(t);
  EXPECT_EQ(copies, 0);
  // Both numbers held by the copy are emptied in this call, yet a single notification comes.
  copie.Assign(sms);
  EXPECT_EQ(copies, 1);
  EXPECT_TRUE(copie.EstVide());
  EXPECT_TRUE(copie.AccepteSMS());
}

TEST(Telephones, PublishedProperties) {
  const auto props = TTelephones::ClasseStatique().ProprietesPubliees();
  ASSERT_EQ(props.size(), 4u);
  EXPECT_STREQ(props[0]->nom, "Fixe");
  EXPECT_STREQ(props[3]->nom, "AccepteSMS");
}

TEST(Telephones, MaskReadAndTurnedIntoTheEntrysNotation) {
  const TMasqueSaisie m = LireMasque(MasqueTelephone);
  EXPECT_FALSE(m.GarderLitteraux);
  EXPECT_EQ(m.Blanc, '-');
  EXPECT_EQ(m.Places.size(), 17u);
  // The digit codes swap between the two notations: 9 in the mask becomes 0 in the entry, and 0
  // becomes 9 in the second mask, where L also becomes A. A backslash makes the next character a
  // literal and is itself dropped.
  EXPECT_EQ(MasqueEnSaisie(m), "00 00 00 00 00 00;-");
  const TMasqueSaisie autre = LireMasque("\\(000\\) L;1");
  EXPECT_TRUE(autre.GarderLitteraux);
  EXPECT_EQ(autre.Blanc, ' ');
  EXPECT_EQ(MasqueEnSaisie(autre), "(999) A; ");
  EXPECT_TRUE(LireMasque("").Vide());
  EXPECT_EQ(MasqueEnSaisie(LireMasque("")), "");
}

TEST(Telephones, NumbersShownThroughTheMask) {
  struct Cas {
    const char* Masque;
    const char* Valeur;
    const char* Attendu;
  } cas[] = {
      {MasqueTelephone, "061234567890", "06 12 34 56 78 90"},
      {MasqueTelephone, "0612345678", "06 12 34 56 78 --"},
      {MasqueTelephone, "", "-- -- -- -- -- --"},
      // A character that fits no place is skipped; what overflows is dropped.
      {MasqueTelephone, "06.12x34", "06 12 34 -- -- --"},
      {MasqueTelephone, "06123456789012", "06 12 34 56 78 90"},
      // An empty mask shows the stored text as it is.
      {"", "06 12", "06 12"},
      {"\\(000\\) 00;1;_", "(012) 3", "(012) 3_"},
  };
  // In the last case the literals belong to the stored text, so the parentheses and the space of
  // the value fall on their own places and only the missing digit shows the blank.
  for (const Cas& c : cas) EXPECT_EQ(FormaterAvecMasque(c.Masque, c.Valeur), c.Attendu) << c.Masque << " " << c.Valeur;
}

TEST(Telephones, StoredValueOfTheEntrysText) {
  const TMasqueSaisie m = LireMasque(MasqueTelephone);
  EXPECT_EQ(ValeurDuTexteMasque(m, "06 12 34 56 78 --"), "0612345678");
  EXPECT_EQ(ValeurDuTexteMasque(m, "-- -- -- -- -- --"), "");
  EXPECT_EQ(ValeurDuTexteMasque(m, ""), "");
  // Round trip: what is shown gives back what was stored.
  for (const char* n : {"0612345678", "061234567890", "01"})
    EXPECT_EQ(ValeurDuTexteMasque(m, FormaterAvecMasque(m, n)), n);
  const TMasqueSaisie garde = LireMasque("00.00;1;_");
  EXPECT_EQ(ValeurDuTexteMasque(garde, "12.3_"), "12.3");
  // With nothing typed the stored value is empty even though this mask keeps literals; otherwise a
  // lone dot would be stored.
  EXPECT_EQ(ValeurDuTexteMasque(garde, "__.__"), "");
}

TEST(Telephones, SmsRules) {
  // A true second argument clears the choice; with false the choice stays what it was.
  EXPECT_FALSE(AccepteSMSApresSaisie(true, true));
  EXPECT_TRUE(AccepteSMSApresSaisie(true, false));
  // Typing a number again never turns the choice back on.
  EXPECT_FALSE(AccepteSMSApresSaisie(false, false));
  EXPECT_FALSE(CaseSMSActivable(true));
  // Starts from a combination that gives true, then changes the second, third and fourth arguments
  // one at a time: each change is enough to give false.
  EXPECT_TRUE(AvecSMSVisualisation(true, true, false, true));
  EXPECT_FALSE(AvecSMSVisualisation(true, false, false, true));
  EXPECT_FALSE(AvecSMSVisualisation(true, true, true, true));
  EXPECT_FALSE(AvecSMSVisualisation(true, true, false, false));
  EXPECT_FALSE(BoutonVisible(true, true));
  EXPECT_FALSE(BoutonVisible(false, false));
}

TEST(Telephones, Layouts) {
  // The entry sits under the 13 high label and the box 3 to its right, at 100 + 3. The panel takes
  // the taller of the two, 13 + 20 = 33, and the box widens it to 103 + 40 = 143. Without the box
  // the height is 13 + 18 = 31.
  const TDispositionTelephoneEdition e = DispositionTelephoneEdition({120, 13}, {100, 18}, {40, 20}, true);
  EXPECT_EQ(e.Saisie, (TPlaceControle{0, 13, 100, 18}));
  EXPECT_EQ(e.Case, (TPlaceControle{103, 13, 40, 20}));
  EXPECT_EQ(e.Panneau.Hauteur, 33);
  EXPECT_EQ(e.Panneau.Largeur, 143);
  EXPECT_EQ(DispositionTelephoneEdition({120, 13}, {100, 18}, {40, 20}, false).Panneau.Hauteur, 31);

  // The label starts at 24 and the number 6 after it, at 24 + 40 + 6 = 70. The flag adds 5 to the
  // height, 13 + 5 = 18, without moving the controls down.
  const TDispositionTelephoneVisualisation v = DispositionTelephoneVisualisation({40, 13}, {90, 13}, true);
  EXPECT_EQ(v.Libelle, (TPlaceControle{24, 0, 40, 13}));
  EXPECT_EQ(v.Numero, (TPlaceControle{70, 0, 90, 13}));
  EXPECT_EQ(v.Panneau.Hauteur, 18);
  EXPECT_EQ(v.Panneau.Largeur, 160);
  EXPECT_EQ(DispositionTelephoneVisualisation({40, 13}, {90, 13}, false).Panneau.Hauteur, 13);

  // Entry form: no spacer, stacked with a gap of 3.
  const TDispositionTelephones pile = DispositionTelephones(false, false, {}, {{150, 31}, {180, 33}});
  ASSERT_EQ(pile.Panneaux.size(), 2u);
  // The second panel starts at 31 + 3 = 34 and the total is 34 + 33 = 67, so no gap follows the
  // last one. The width is that of the widest panel.
  EXPECT_EQ(pile.Panneaux[1], (TPlaceControle{0, 34, 180, 33}));
  EXPECT_EQ(pile.Taille.Hauteur, 67);
  EXPECT_EQ(pile.Taille.Largeur, 180);
  // Display form, empty record: the label alone after the spacer, which the width needs too.
  const TDispositionTelephones vide = DispositionTelephones(true, true, {130, 13}, {});
  EXPECT_EQ(vide.Libelle, (TPlaceControle{24, 0, 130, 13}));
  EXPECT_EQ(vide.Taille.Largeur, 154);
  EXPECT_EQ(vide.Taille.Hauteur, 13);
  // Display form with numbers: no spacer, they start at left 0.
  EXPECT_EQ(DispositionTelephones(false, false, {}, {{100, 18}}).Panneaux[0], (TPlaceControle{0, 0, 100, 18}));

  // Here the extra 5 goes above the address, which moves to Y = 5, unlike the telephone display
  // where the controls stay at 0.
  const TDispositionEMail m = DispositionEMail({80, 13}, true);
  EXPECT_EQ(m.Adresse, (TPlaceControle{24, 5, 80, 13}));
  EXPECT_EQ(m.Panneau.Hauteur, 18);
  EXPECT_EQ(m.Panneau.Largeur, 104);
  EXPECT_EQ(DispositionEMail({80, 13}, false).Adresse.Y, 0);
}

}  // namespace
}  // namespace brevanor
