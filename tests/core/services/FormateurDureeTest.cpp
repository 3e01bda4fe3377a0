/*
 * Checks the formatters that write durations as text and read them back: hours and minutes,
 * seconds, decimal hours, hundredths and a debugging form. Values are held in days, so
 * EnUnites(1440) gives minutes and EnUnites(86400) seconds. A successful reading returns null and
 * fills the duration; a refusal returns an error and leaves the duration undefined, whatever it
 * held before. The last two tests check a duration parameter's trace and the lookup of the error
 * class by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/RamasseMiettes.h"
#include "core/objects/Parametre.h"
#include "core/services/FormateurDuree.h"
#include "core/services/RamasseMiettes.h"

using namespace brevanor;

namespace {


TDuree Minutes(double m) { return TDuree(m / 1440); }

// Builds the exact text a refusal must carry: the input quoted as given, then the detail after one
// space, or nothing after the full stop when there is no detail.
std::string Message(std::string_view texte, const std::string& detail = {}) {
  return "Impossible de convertir en durée la chaîne \"" + std::string(texte) + "\"." + (detail.empty() ? "" : " " + detail);
}

constexpr double Infini = std::numeric_limits<double>::infinity();
constexpr double NonNombre = std::numeric_limits<double>::quiet_NaN();

// The formatter of the time entries: ":" between hours and minutes, "." for thousands.
class FormateurDuree : public ::testing::Test {
 protected:
  // ChaineEnDuree hands its errors back as raw pointers that no test deletes, so the collector is
  // run after each test.
  void TearDown() override { ExecuterRamasseMiettes(); }
  TPossede<TFormateurDureeEnHeuresEtMinutes> hm = CreerPossede<TFormateurDureeEnHeuresEtMinutes>(":", "", ".");
};

}  // namespace

TEST_F(FormateurDuree, HoursAndMinutesReadings) {
  struct Cas {
    const char* texte;
    double minutes;
  };
  // A number with no separator is minutes, one before the separator is hours: "1.000:00" is 1000
  // hours, so 60000 minutes. Two minus signs cancel out, and parentheses leave the sign alone.
  for (const Cas& c : {Cas{"2:30", 150}, Cas{"2:", 120}, Cas{"45", 45}, Cas{" (-1:15)", -75}, Cas{"+1:15", 75},
                       Cas{"1.000:00", 60000}, Cas{"--1:00", 60}, Cas{"0:59", 59}, Cas{"2 : 05 ", 125}}) {
    SCOPED_TRACE(c.texte);
    TDuree d(7);
    EXPECT_EQ(hm->ChaineEnDuree(c.texte, d), nullptr);
    EXPECT_EQ(d.EnUnites(1440), c.minutes);
  }
  // With "h" as unit, either case.
  auto h = CreerPossede<TFormateurDureeEnHeuresEtMinutes>("h", "", " ");
  EXPECT_EQ(h->GetCaracteresUnites(), "Hh");
  for (const char* texte : {"2h30", "2H30"}) {
    TDuree d;
    EXPECT_EQ(h->ChaineEnDuree(texte, d), nullptr) << texte;
    EXPECT_EQ(d.EnUnites(1440), 150) << texte;
  }
}

TEST_F(FormateurDuree, HoursAndMinutesRefusals) {
  struct Cas {
    const char* texte;
    std::string detail;
  };
  // "90" is read as minutes and is out of range, while "0:59" is accepted in the test above. The
  // last case is well formed and is refused for its size alone.
  for (const Cas& c : {Cas{"90", "Nombre de minutes incorrect \"90\"."}, Cas{"1:2:3", ""}, Cas{"2h30", ""},
                       Cas{"1.5", "Caractère inattendu \".\" après \"1\"."},
                       Cas{"2::30", "Séparateur horaire inconnu \"::\" au lieu de \":\"."},
                       Cas{"(1:30) 5", "Caractère inattendu \")\" après \"(1:30\"."}, Cas{"", ""}, Cas{" ( ", ""},
                       Cas{"30 2:", ""},  // hours after the minutes
                       Cas{"99999999999:00", ""}}) {
    SCOPED_TRACE(c.texte);
    // Defined on purpose, so that EstIndefinie below proves the refusal cleared it.
    TDuree d(1);
    TErreurChaineEnDuree* e = hm->ChaineEnDuree(c.texte, d);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Message(), Message(c.texte, c.detail));
    EXPECT_TRUE(d.EstIndefinie());
  }
  // A named minute unit: any other unit is unknown.
  auto hmin = CreerPossede<TFormateurDureeEnHeuresEtMinutes>("h", "min", "");
  TDuree d;
  EXPECT_EQ(hmin->ChaineEnDuree("1h05min", d), nullptr);
  EXPECT_EQ(d.EnUnites(1440), 65);
  TErreurChaineEnDuree* e = hmin->ChaineEnDuree("1h05mn", d);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Message(), Message("1h05mn", "Unité inconnue \"mn\", les unités connues sont \"h\" et \"min\"."));
}

TEST_F(FormateurDuree, HoursAndMinutesWriting) {
  struct Cas {
    double jours;
    const char* texte;
  };
  // The minus sign is followed by a space, minutes take two digits and hours are grouped from 1000
  // on: 60005 minutes give "1.000:05", while 999 hours stay "999:00".
  for (const Cas& c : {Cas{(1000 * 60 + 5) / 1440.0, "1.000:05"}, Cas{-5 / 1440.0, "- 0:05"}, Cas{150 / 1440.0, "2:30"},
                       Cas{0, "0:00"}, Cas{999 / 24.0, "999:00"}}) {
    EXPECT_EQ(hm->DureeEnChaine(TDuree(c.jours)), c.texte) << c.jours;
  }
  // A thousands separator that is no ASCII character is read back all the same.
  auto insecable = CreerPossede<TFormateurDureeEnHeuresEtMinutes>(":", "", "\u00a0");
  const TDuree d = Minutes(1234567 * 60.0 + 8);
  EXPECT_EQ(insecable->DureeEnChaine(d), "1\u00a0234\u00a0567:08");
  TDuree lue;
  EXPECT_EQ(insecable->ChaineEnDuree(insecable->DureeEnChaine(d), lue), nullptr);
  EXPECT_TRUE(TDuree::Egal(lue, d));
}

TEST_F(FormateurDuree, HoursMinutesAndSeconds) {
  auto hms = CreerPossede<TFormateurDureeEnHeuresEtMinutesEtSecondes>("h", "min", "s", ".");
  EXPECT_EQ(hms->DureeEnChaine(TDuree((3600 * 1002 + 60 * 3 + 4) / 86400.0)), "1.002h 03min 04s");
  EXPECT_EQ(hms->DureeEnChaine(TDuree(-61 / 86400.0)), "- 0h 01min 01s");
  struct Cas {
    const char* texte;
    double secondes;
  };
  // A bare number counts in seconds even right after the hours: "1h 30" is 3600 + 30 = 3630, not
  // an hour and a half. Units match in either case.
  for (const Cas& c : {Cas{"1h 03min 04s", 3784}, Cas{"-2MIN", -120}, Cas{"45", 45}, Cas{"1h 30", 3630}}) {
    TDuree d;
    EXPECT_EQ(hms->ChaineEnDuree(c.texte, d), nullptr) << c.texte;
    EXPECT_EQ(d.EnUnites(86400), c.secondes) << c.texte;
  }
  struct Refus {
    const char* texte;
    std::string detail;
  };
  // "75s" is refused even though no minutes are written, letters run together are taken as one
  // unit ("hs"), and units must go from the largest to the smallest.
  for (const Refus& c : {Refus{"75s", "Nombre de secondes incorrect \"75\"."},
                         Refus{"61min", "Nombre de minutes incorrect \"61\"."},
                         Refus{"2hs", "Unité inconnue \"hs\", les unités connues sont \"h\", \"min\" et \"s\"."},
                         Refus{"5s 3min", ""}, Refus{"3min 1h", ""}}) {
    TDuree d;
    TErreurChaineEnDuree* e = hms->ChaineEnDuree(c.texte, d);
    ASSERT_NE(e, nullptr) << c.texte;
    EXPECT_EQ(e->Message(), Message(c.texte, c.detail));
    EXPECT_TRUE(d.EstIndefinie());
  }
}

TEST_F(FormateurDuree, DecimalHoursAndHundredths) {
  auto decimal = CreerPossede<TFormateurDureeEnNombreDecimalDHeures>();
  auto centiemes = CreerPossede<TFormateurDureeEnHeuresEtCentiemes>();
  EXPECT_EQ(decimal->DureeEnChaine(Minutes(150)), "2,50");
  EXPECT_EQ(decimal->DureeEnChaine(TDuree(0.125 / 24)), "0,13");  // a half rounds away from zero
  // Rounds to zero, and the minus sign is dropped with it.
  EXPECT_EQ(decimal->DureeEnChaine(TDuree(-0.001 / 24)), "0,00");
  EXPECT_EQ(centiemes->DureeEnChaine(Minutes(121)), "2,02");

  TDuree d;
  EXPECT_EQ(centiemes->ChaineEnDuree("2,02", d), nullptr);
  // 121 minutes are 2.0167 hours, written "2,02"; read back, 2.02 hours would be 121.2 minutes, so
  // this formatter's reading comes to the whole minute.
  EXPECT_EQ(d.EnUnites(1440), 121);
  EXPECT_EQ(decimal->ChaineEnDuree(" -1,5 ", d), nullptr);
  EXPECT_EQ(d.EnUnites(1440), -90);
  // On the first pass d still holds -90 minutes, so the check on it shows that a refusal clears
  // it.
  for (const char* texte : {"2h", "", "1,2,3"}) {
    TErreurChaineEnDuree* e = centiemes->ChaineEnDuree(texte, d);
    ASSERT_NE(e, nullptr) << texte;
    EXPECT_EQ(e->Message(), Message(texte));
    EXPECT_TRUE(d.EstIndefinie());
  }
}

TEST_F(FormateurDuree, NoNumberIsWrittenAsEmptyTextButForDebugging) {
  TPossede<TCustomFormateurDuree> formateurs[] = {
      CreerPossede<TFormateurDureeEnHeuresEtMinutes>(":", "", "."),
      CreerPossede<TFormateurDureeEnHeuresEtMinutesEtSecondes>("h", "min", "s", "."),
      CreerPossede<TFormateurDureeEnNombreDecimalDHeures>(), CreerPossede<TFormateurDureeEnHeuresEtCentiemes>()};
  for (auto& f : formateurs)
    for (double v : {NonNombre, Infini, -Infini}) EXPECT_EQ(f->DureeEnChaine(TDuree(v)), "") << f->NomClasse() << v;
}

TEST_F(FormateurDuree, DebuggingForm) {
  struct Cas {
    double jours;
    const char* texte;
  };
  // The part of a day is spelled out in hours and minutes: 0.5625 * 24 = 13.5, hence 13 heures 30
  // minutes. A value as small as 1e-13 is written as a plain zero with no second part. Spacing is
  // compared too, as in "soit-  12".
  for (const Cas& c : {Cas{1.5, "1.5 soit 1 jour 12 heures"}, Cas{-0.5, "-0.5 soit-  12 heures"}, Cas{NonNombre, "NAN"},
                       Cas{Infini, "+ infini"}, Cas{-Infini, "- infini"}, Cas{1e-13, "0"},
                       Cas{2.5625, "2.5625 soit 2 jours 13 heures 30 minutes"}}) {
    EXPECT_EQ(TFormateurDureePourDebogage::Texte(TDuree(c.jours)), c.texte) << c.jours;
  }
  auto f = CreerPossede<TFormateurDureePourDebogage>();
  struct Lecture {
    const char* texte;
    double jours;
  };
  for (const Lecture& c : {Lecture{"1.5 soit 1 jour 12 heures", 1.5}, Lecture{"+ infini", Infini},
                           Lecture{"- infini", -Infini}, Lecture{"-2.25", -2.25}}) {
    TDuree d;
    EXPECT_EQ(f->ChaineEnDuree(c.texte, d), nullptr) << c.texte;
    // Infinities compare equal to themselves, so they can stay in this table; NaN does not and is
    // read apart below.
    EXPECT_EQ(d.Valeur(), c.jours) << c.texte;
  }
  TDuree d;
  // "NAN" is a successful reading whose result is undefined, so only the returned pointer tells it
  // from a refusal.
  EXPECT_EQ(f->ChaineEnDuree("NAN", d), nullptr);
  EXPECT_TRUE(d.EstIndefinie());
  TErreurChaineEnDuree* e = f->ChaineEnDuree("1,5 soit", d);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Message(), Message("1,5 soit"));
  EXPECT_TRUE(d.EstIndefinie());
}

TEST_F(FormateurDuree, DurationParametersTraceTheirDebuggingForm) {
  auto p = CreerPossede<TParametreDuree>("Duree", false);
  p->SetValeur(TypeDureeStockee::VersStockee(TDuree(1.5)));
  EXPECT_NE(p->EnTexte().find("Valeur = 1.5 soit 1 jour 12 heures"), std::string::npos) << p->EnTexte();
}

TEST_F(FormateurDuree, TheErrorTravelsByName) {
  EXPECT_EQ(TGestionnaireNomsDeClasse::Trouver("TErreurChaineEnDuree"), &TErreurChaineEnDuree::ClasseStatique());
}
