// The council print's rows without its window: the list (pairs of rows, one list per teacher,
// dates fitted per council), the table (bands of presidents, double bookings, slots moved to
// the next page, a slot too long for any page, the line height factor), the convocations
// (a page each, continued headings, sections left out) and the options' bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FauxConseilsImp.h"
#include "kernel/Traduire.h"
#include "platform/Texte.h"
#include "print/framework/ImpressionBloc.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

platform::TParametresRegionaux Francais() {
  platform::TParametresRegionaux p;
  p.MoisLongs = {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre",
                 "novembre", "décembre"};
  p.MoisCourts = {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."};
  p.JoursLongs = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
  p.JoursCourts = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
  p.FormatDateCourte = "dd/mm/yyyy";
  p.SeparateurDate = "/";
  return p;
}

const double lundi = platform::EncoderDate(2026, 9, 7), mardi = lundi + 1;

class ConseilsListe : public ::testing::Test {
 protected:
  TFauxConseilsSession Session;
  TOptionsConseils Options;
  platform::TParametresRegionaux Regional = Francais();
};

TEST_F(ConseilsListe, ASecondPrincipalTeacherAnywhereGivesEveryCouncilTwoRows) {
  TConseilSessionImp a = ConseilEssai(1, "6A", lundi, 0, 3), b = ConseilEssai(2, "6B", lundi, 1, 0);
  a.PremierProfPrincipal = 11;
  a.Conseil.CivilitePresident = "Mme";
  a.PrenomPresident = "Anne";
  b.PremierProfPrincipal = 12;
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second);
    b.SecondProfPrincipal = second ? 13 : 0;
    const auto l = LignesListeConseils(Session, {a, b}, Options, 40, {}, Regional);
    ASSERT_EQ(l.size(), second ? 4u : 2u);
    EXPECT_EQ(l[0].President, "Mme PRES3 Anne");
    const TLigneListeConseil& lb = l[second ? 2 : 1];
    EXPECT_EQ(lb.Classe, "6B");
    EXPECT_TRUE(lb.President.empty());  // no president: an empty cell
    EXPECT_EQ(lb.ProfPrincipal, Session.NomProfesseur(12, 5));
    if (!second) {
      EXPECT_EQ(l[0].Paire, 0);
      continue;
    }
    // The second row of a pair holds only a principal teacher, possibly none.
    EXPECT_EQ(l[0].Paire, 1);
    EXPECT_EQ(l[1].Paire, 2);
    EXPECT_TRUE(l[1].ProfPrincipal.empty());
    EXPECT_TRUE(l[1].Classe.empty() && l[1].Date.empty() && l[1].President.empty());
    EXPECT_EQ(l[3].ProfPrincipal, Session.NomProfesseur(13, 5));
    EXPECT_TRUE(l[3].Donnee);
  }
}

TEST_F(ConseilsListe, DatesAreFittedOnEachCouncilsOwnDate) {
  Options.DateChiffree = false;
  TConseilSessionImp septembre = ConseilEssai(1, "6A", lundi, 0, 0), mai = ConseilEssai(2, "6B", platform::EncoderDate(2027, 5, 3), 0, 0);
  TMesureDatesListeConseil m;
  m.DateImprimee = true;
  m.Mesure = [](std::string_view t) { return static_cast<std::int32_t>(t.size()); };
  m.LargeurDate = 14;  // "X03 mai 27X" fits, "X07 septembre 26X" does not
  const auto l = LignesListeConseils(Session, {septembre, mai}, Options, 40, m, Regional);
  EXPECT_EQ(l[0].Date, "07 sept. 26");
  EXPECT_EQ(l[1].Date, "03 mai 27");
  // The formats tried in turn, by the two flags.
  const auto mesure = [](std::string_view t) { return static_cast<std::int32_t>(t.size()); };
  EXPECT_EQ(FormatDateColonneConseil(true, false, lundi, 0, mesure, Regional), "dd/mm/yy");
  EXPECT_EQ(FormatDateColonneConseil(true, true, lundi, 0, mesure, Regional), "ddd dd/mm/yy");
  EXPECT_EQ(FormatDateColonneConseil(true, true, lundi, 100, mesure, Regional), "dddd dd/mm/yy");
  EXPECT_EQ(FormatDateColonneConseil(false, true, lundi, 23, mesure, Regional), "ddd dd mmmm yy");  // "Xlun. 07 septembre 26X"
  EXPECT_EQ(FormatDateColonneConseil(false, true, lundi, 0, mesure, Regional), "ddd dd mmm yy");
  EXPECT_EQ(FormatDateConseil(TUsageDateConseil::TableauCourte, false, true), "ddd dd mmm yy");
  EXPECT_EQ(FormatDateConseil(TUsageDateConseil::Convocation, true, false), "dd/mm/yyyy");
}

TEST_F(ConseilsListe, EachTeachersListStartsAPage) {
  Options.UneListeParProf = true;
  TConseilSessionImp a = ConseilEssai(1, "6A", lundi, 0, 0), b = ConseilEssai(2, "6B", lundi, 1, 0);
  a.Professeurs = {5, 4};
  b.Professeurs = {5};
  const auto l = LignesListeConseils(Session, {a, b}, Options, 10, {}, Regional);
  ASSERT_EQ(l.size(), 20u);
  EXPECT_EQ(l[0].Professeur, 4u);
  EXPECT_FALSE(l[1].Donnee);
  EXPECT_EQ(l[10].Numero, 11);
  EXPECT_EQ(l[10].Professeur, 5u);
  EXPECT_EQ(l[11].Classe, "6B");
}

TEST_F(ConseilsListe, EightPresidentsAtSixAPagePrintTwoBands) {
  std::vector<TConseilSessionImp> c;
  for (std::uint32_t p = 1; p <= 8; ++p) {
    c.push_back(ConseilEssai(p, "C" + std::to_string(p), lundi, p % 2, p));
    Session.Presidents[p] = {p == 7 ? "M." : "", "PRES" + std::to_string(p), "", ""};
  }
  EXPECT_EQ(NombreColonnesPresidents(c, 6), 6);
  const auto l = LignesTableauConseils(Session, c, Options, 10, Regional);
  ASSERT_EQ(l.size(), 20u);
  EXPECT_EQ(l[0].Sorte, SorteTableauEntete);
  EXPECT_EQ(l[10].Sorte, SorteTableauEntete);
  EXPECT_EQ(l[10].Cellules[0], std::vector<std::string>{"M. PRES7"});
  EXPECT_EQ(l[10].Cellules[1], std::vector<std::string>{"PRES8"});
  for (std::size_t i = 2; i < 6; ++i) {
    EXPECT_TRUE(l[10].HorsTableau[i]) << i;
    EXPECT_EQ(l[10].Cellules[i], std::vector<std::string>{"*Hors tableau*"});
    EXPECT_TRUE(l[11].HorsTableau[i]) << i;
  }
  // The second band's slot rows hold presidents 7 and 8's councils.
  EXPECT_EQ(l[11].Sorte, SorteTableauCreneau);
  EXPECT_EQ(l[12].Cellules[0].size() + l[11].Cellules[0].size(), 1u);
}

TEST_F(ConseilsListe, ADoubleBookedSlotListsEveryCouncilOfItsPresidentsOnLinesOfTheirOwn) {
  // President 1 holds two councils at 8h00; president 2 one; eight councils without president
  // share the same slot, more than a 255-character field held.
  std::vector<TConseilSessionImp> c = {ConseilEssai(1, "6A", lundi, 0, 1, "S1"), ConseilEssai(2, "6B", lundi, 0, 1),
                                       ConseilEssai(3, "6C", lundi, 0, 2)};
  for (std::uint32_t i = 0; i < 8; ++i) c.push_back(ConseilEssai(10 + i, "5" + std::string(1, char('A' + i)), lundi, 0, 0));
  const auto l = LignesTableauConseils(Session, c, Options, 20, Regional);
  ASSERT_GE(l.size(), 2u);
  const TLigneTableauConseil& s = l[1];
  ASSERT_EQ(s.Sorte, SorteTableauCreneau);
  EXPECT_EQ(s.Cellules[0].size(), 8u);  // president 0 first
  EXPECT_EQ(s.Cellules[1], (std::vector<std::string>{"6A (S1)" + std::string(26, ' '), "6B" + std::string(31, ' ')}));
  EXPECT_EQ(s.Cellules[2].size(), 1u);
  EXPECT_EQ(s.LignesSuite, 7);
  for (int i = 2; i <= 8; ++i) EXPECT_EQ(l[static_cast<std::size_t>(i)].Sorte, SorteTableauVide);
  // A slot that needs more rows than an empty page raises instead of losing councils.
  EXPECT_THROW((void)LignesTableauConseils(Session, c, Options, 8, Regional), EExceptionImpressionImpossibleEspace);
}

TEST_F(ConseilsListe, ASlotPastThePageEndMovesUnderANewHeadingAndRestartsTheDaySpan) {
  // Monday: slots 0, 1 and 2; slot 2 double-booked (two rows) does not fit the last row of a
  // four-row page.
  std::vector<TConseilSessionImp> c = {ConseilEssai(1, "6A", lundi, 0, 1), ConseilEssai(2, "6B", lundi, 1, 1),
                                       ConseilEssai(3, "6C", lundi, 2, 1), ConseilEssai(4, "6D", lundi, 2, 1),
                                       ConseilEssai(5, "6E", mardi, 0, 1)};
  const auto l = LignesTableauConseils(Session, c, Options, 4, Regional);
  std::vector<std::uint8_t> sortes;
  std::vector<std::int32_t> etendues;
  for (const auto& x : l) {
    sortes.push_back(x.Sorte);
    etendues.push_back(x.EtendueJour);
  }
  EXPECT_EQ(sortes, (std::vector<std::uint8_t>{4, 1, 1, 0, 4, 1, 0, 1}));
  EXPECT_EQ(etendues[2], 1);  // slot 1 under slot 0's day span
  EXPECT_EQ(etendues[5], 0);  // first slot of its page
  EXPECT_EQ(l[5].LignesSuite, 1);
  EXPECT_EQ(etendues[7], 0);  // another day
  EXPECT_EQ(l[7].DateLongue, "08/09/2026");
  EXPECT_EQ(l[7].DateCourte, "08/09/26");
  // No placed council: no president column.
  EXPECT_EQ(NombreColonnesPresidents({ConseilEssai(9, "6Z", 0, 0, 1)}, 6), 0);
}

TEST(FacteurTableauConseils, OnlyATableOfExactlyTwoPagesIsShrunk) {
  struct TCas {
    const char* Nom;
    std::function<std::int32_t(double)> Pages;
    double Attendu;
  };
  const std::vector<TCas> cas = {
      {"fits at 1.5", [](double f) { return f > 1.55 ? 2 : 1; }, 1.5},
      {"two pages even at 1.0", [](double) { return 2; }, 1.8},
      {"three pages", [](double f) { return f > 1.05 ? 3 : 1; }, 1.8},
      {"one page", [](double) { return 1; }, 1.8},
  };
  for (const TCas& c : cas) EXPECT_NEAR(AjusterFacteurTableauConseils(1.8, c.Pages), c.Attendu, 1e-9) << c.Nom;
}

TEST_F(ConseilsListe, ConvocationsStartAPageAndRepeatTheirHeadingWhenTheTeachersRunOver) {
  TConseilSessionImp a = ConseilEssai(1, "6A", lundi, 0, 0, "S12");
  a.HeureFin = "9h00";
  for (std::uint32_t p = 1; p <= 12; ++p) a.Professeurs.push_back(p);
  a.SecondProfPrincipal = 3;  // without a first one: no principal section
  a.Parents = {7, 8};
  Session.Responsables[7] = {"Mme", "MARTIN", "", ""};  // guardian 8 does not exist
  Session.Matieres = {{"MATHS", 2}, {"ANGLAIS", 2}, {"MATHS", 2}};
  TConseilSessionImp b = ConseilEssai(2, "6B", lundi, 1, 4);
  b.Conseil.CivilitePresident = "M.";
  b.PremierProfPrincipal = 1;
  b.SecondProfPrincipal = 2;
  const auto l = LignesConvocations(Session, {a, b}, Options, 12, Regional);
  ASSERT_EQ(l.size() % 12, 0u);
  EXPECT_EQ(l[0].Sorte, SorteConvocTitre);
  EXPECT_EQ(l[0].Valeur, "6A");
  EXPECT_EQ(l[2].Valeur, TraduireOuCle("WinConstle") + " 07/09/2026 - " + TraduireOuCle("WinConstde") + " 8h00 " +
                             TraduireOuCle("WinConstA") + " 9h00");
  EXPECT_EQ(l[3].Valeur, "S12");
  // No president and no first principal teacher: the teachers follow the heading.
  EXPECT_EQ(l[5].Sorte, SorteConvocSectionLibelle);
  EXPECT_EQ(l[5].Libelle, TraduireOuCle("FicImpConseilsListeSessionEtConseilProfesseurs"));
  EXPECT_EQ(l[6].Sorte, SorteConvocSection);
  EXPECT_EQ(l[6].Complement, "  (ANGLAIS, MATHS)");
  // Page 2 opens with the continued heading and the teachers' label again.
  EXPECT_EQ(l[12].Valeur, "6A (" + TraduireOuCle("FicImpConseilsListeSessionEtConseilSuite") + ")");
  const TLigneConvocation& reprise = l[17];
  EXPECT_EQ(reprise.Sorte, SorteConvocSectionLibelle);
  EXPECT_EQ(reprise.Libelle, TraduireOuCle("FicImpConseilsListeSessionEtConseilProfesseurs"));
  EXPECT_EQ(reprise.Valeur, Session.NomProfesseur(8, 9));
  // The parents that exist, with their civility.
  bool martin = false;
  for (const auto& x : l) martin |= x.Valeur == "Mme MARTIN";
  EXPECT_TRUE(martin);
  // The second convocation starts a page, with its president and both principal teachers.
  std::size_t debutB = 0;
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i].Sorte == SorteConvocTitre && l[i].Valeur == "6B") debutB = i;
  EXPECT_EQ(debutB % 12, 0u);
  EXPECT_EQ(l[debutB + 4].Valeur, "M. PRES4");
  EXPECT_EQ(l[debutB + 6].Libelle, platform::PremiersCaracteres(TraduireOuCle("FicImpConseilsListeSessionEtConseilProfesseurPrincipal"), 50));
  EXPECT_EQ(l[debutB + 7].Valeur, Session.NomProfesseur(2, 9));
  EXPECT_EQ(l[debutB + 7].Sorte, SorteConvocSection);
}

TEST(OptionsConseils, SavedValuesOutOfTheirRangeReadAsDefaults) {
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  sac->Ajouter("Card_NbrePresidentParPageConseil", ValeurPropEntier(11));
  sac->Ajouter("ChampsDuTriImpressionConseil", ValeurPropEntier(-1));
  sac->Ajouter("U_LibelleProfesseur", ValeurPropEntier(5));
  sac->Ajouter("Bool_DateChiffree", ValeurPropChaine("non"));
  EXPECT_EQ(LireOptionsConseils(*sac), TOptionsConseils{});
  TOptionsConseils o;
  o.PresidentsParPage = 10;
  o.ChampTri = 9;
  o.FormatProfesseur = 6;
  o.DateAvecJour = o.UneListeParProf = true;
  o.ImprimerMatieres = o.DateChiffree = false;
  TPossede<TProprietes> ecrit = CreerPossede<TProprietes>();
  EcrireOptionsConseils(*ecrit, o);
  EXPECT_EQ(LireOptionsConseils(*ecrit), o);
}

}  // namespace
}  // namespace brevanor::test
