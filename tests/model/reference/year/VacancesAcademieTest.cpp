// The academies, the school week around a date and the reader of the holiday calendar, over
// small fixture files (tests/model/data/holidays/).
#include "common/DossierSourcesTests.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/reference/year/Academies.h"
#include "model/reference/year/SemaineScolaire.h"
#include "model/reference/year/VacancesAcademie.h"
#include "platform/Dates.h"

using namespace brevanor;

namespace {

std::string vacancesFixture(const char* nom) {
  const auto chemin = std::filesystem::path(essai::DossierSourcesTests) / "model/data/holidays" / nom;
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

double vacancesJour(int a, int m, int j) { return platform::EncoderDate(a, m, j); }

TypeVacancesScolaires vacancesDe(int a1, int m1, int j1, int a2, int m2, int j2) {
  return {vacancesJour(a1, m1, j1), vacancesJour(a2, m2, j2)};
}

}  // namespace

TEST(Academies, TableZonesAndNames) {
  ASSERT_EQ(Academies().size(), 35u);
  EXPECT_STREQ(Academies()[0].Nom, "Aix-Marseille");
  EXPECT_STREQ(Academies()[34].Nom, "Wallis et Futuna");
  EXPECT_EQ(Academies()[32].Departements, (std::array<std::uint16_t, 7>{9, 12, 31, 32, 46, 65, 81}));
  EXPECT_EQ(Academies()[28].Departements[1], 978);
  EXPECT_EQ(Academies()[28].Departements[2], 0);
  EXPECT_EQ(LibelleZone(0), "");
  EXPECT_EQ(LibelleZone(10), "Calédonie");
  EXPECT_EQ(LibelleZone(13), "WallisFutuna");
  EXPECT_EQ(LibelleZone(14), "");
  // Zones A, B and C by their letter, the others by the academy's name.
  EXPECT_EQ(LibelleZoneAcademie(4), "C");
  EXPECT_EQ(LibelleZoneAcademie(7), "Corse");
  EXPECT_EQ(LibelleZoneAcademie(22), "Nouvelle Calédonie");
  EXPECT_EQ(LibelleZoneAcademie(0), "");
  EXPECT_EQ(LibelleZoneAcademie(36), "");
  EXPECT_TRUE(ZoneAnneeCivile(ZoneAcademie(22)));
  EXPECT_TRUE(ZoneAnneeCivile(ZoneAcademie(35)));
  EXPECT_FALSE(ZoneAnneeCivile(ZoneAcademie(26)));
  // Case and accents do not count.
  EXPECT_EQ(NumeroAcademieDeNom("CRETEIL"), 8u);
  EXPECT_EQ(NumeroAcademieDeNom("réunion"), 29u);
  EXPECT_EQ(NumeroAcademieDeNom("Besancon"), 3u);
  EXPECT_EQ(NumeroAcademieDeNom("Atlantis"), 0u);
  EXPECT_EQ(NumeroAcademieDeNom(""), 0u);
}

TEST(SemaineScolaire, FirstAndLastDayOfTheSchoolWeek) {
  const double mercredi = vacancesJour(2008, 9, 3);
  struct Cas {
    std::int32_t premier;
    double debut;
  } cas[] = {{2, vacancesJour(2008, 9, 1)},  // Monday
             {1, vacancesJour(2008, 8, 31)},  // Sunday
             {4, mercredi},                   // Wednesday: the day itself
             {5, vacancesJour(2008, 8, 28)},  // Thursday
             {0, vacancesJour(2008, 9, 1)}};  // unset: Monday
  for (const Cas& c : cas) {
    EXPECT_EQ(DebutDeSemaine(mercredi + 0.75, c.premier), c.debut) << c.premier;
    EXPECT_EQ(FinDeSemaine(mercredi, c.premier), c.debut + 6) << c.premier;
  }
}

TEST(VacancesAcademie, ZoneBReadsTheHolidaysOfTheYearClippedToItsWindow) {
  const std::string texte = vacancesFixture("vacances.xml");
  ASSERT_FALSE(texte.empty());
  // A school year from 1 September 2008 to 4 July 2009 reads the year 2008.
  EXPECT_EQ(AnneeScolaireDesVacances(2, vacancesJour(2008, 9, 1), vacancesJour(2009, 7, 4)), 2008);
  const TypeTableauVacancesScolaires h = LireVacancesScolairesTexte(texte, "vacances.xml", 2008, 2);
  const TypeTableauVacancesScolaires attendues{
      vacancesDe(2008, 7, 31, 2008, 9, 2),   // the summer from 5 July starts on 31 July
      vacancesDe(2008, 10, 25, 2008, 11, 6), vacancesDe(2008, 12, 20, 2009, 1, 5),
      vacancesDe(2009, 2, 14, 2009, 3, 2),   vacancesDe(2009, 4, 11, 2009, 4, 27),
      vacancesDe(2009, 7, 2, 2009, 8, 31)};  // the next summer ends on 31 August
  EXPECT_EQ(h, attendues);
  // A zone listing only two holidays gives none; an absent zone none.
  EXPECT_TRUE(LireVacancesScolairesTexte(texte, "vacances.xml", 2008, 1).empty());
  EXPECT_TRUE(LireVacancesScolairesTexte(texte, "vacances.xml", 2008, 3).empty());
  // A later year begins with the summer that starts in it.
  const TypeTableauVacancesScolaires suivante = LireVacancesScolairesTexte(texte, "vacances.xml", 2009, 2);
  ASSERT_EQ(suivante.size(), 4u);
  EXPECT_EQ(suivante.front(), vacancesDe(2009, 7, 31, 2009, 9, 2));
  EXPECT_EQ(suivante.back(), vacancesDe(2010, 7, 3, 2010, 8, 31));
}

TEST(VacancesAcademie, CalendarYearZoneReadsAroundTheFirstOfJanuary) {
  const std::string texte = vacancesFixture("vacances.xml");
  // A school year from 16 February 2009 in New Caledonia reads 2009.
  EXPECT_EQ(AnneeScolaireDesVacances(10, vacancesJour(2009, 2, 16), vacancesJour(2009, 12, 11)), 2009);
  EXPECT_EQ(AnneeScolaireDesVacances(10, vacancesJour(2008, 8, 20), vacancesJour(2009, 7, 1)), 2009);
  EXPECT_EQ(AnneeScolaireDesVacances(10, vacancesJour(2008, 6, 20), vacancesJour(2009, 6, 1)), 2008);
  const TypeTableauVacancesScolaires h = LireVacancesScolairesTexte(texte, "vacances.xml", 2009, 10);
  ASSERT_EQ(h.size(), 6u);
  EXPECT_EQ(h.front(), vacancesDe(2008, 12, 13, 2009, 2, 16));  // the holiday spanning 1 January
  EXPECT_EQ(h.back(), vacancesDe(2009, 12, 12, 2010, 1, 31));   // clipped to 31 January
}

TEST(VacancesAcademie, AvailabilityByZone) {
  const std::string texte = vacancesFixture("vacances.xml");
  int lectures = 0;
  const TSourceVacancesScolaires source = [&](std::int32_t annee, std::uint8_t zone) {
    ++lectures;
    return LireVacancesScolairesTexte(texte, "vacances.xml", annee, zone);
  };
  const double premier = vacancesJour(2008, 9, 1), dernier = vacancesJour(2009, 7, 4);
  EXPECT_TRUE(VacancesDisponiblesPourZone(source, 2, premier, dernier));
  EXPECT_FALSE(VacancesDisponiblesPourZone(source, 1, premier, dernier));
  lectures = 0;
  // Without an academy any zone will do, tried from zone 0: B is the third.
  EXPECT_TRUE(VacancesDisponiblesPourZone(source, 0, premier, dernier));
  EXPECT_EQ(lectures, 3);
  EXPECT_FALSE(VacancesDisponiblesPourZone(source, 0, vacancesJour(2015, 9, 1), vacancesJour(2016, 7, 1)));
}

TEST(VacancesAcademie, OutsideInputIsBoundedAndABadDateNamesTheFileAndLine) {
  const auto erreur = [](const std::string& texte, std::int32_t annee = 2008) {
    try {
      (void)LireVacancesScolairesTexte(texte, "essai.xml", annee, 2);
    } catch (const EErreurVacances& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  // A date that does not exist, on line 6 of its file (the holidays before it are not kept).
  EXPECT_EQ(erreur(vacancesFixture("date-invalide.xml")),
            Formater(TraduireOuCle("VacancesScolairesDateInvalide"), {"essai.xml", 6, "2009-02-30"}));
  const auto document = [](const std::string& debut, const std::string& fin) {
    return "<calendrier><zone libelle=\"B\"><vacances debut=\"" + debut + "\" fin=\"" + fin +
           "\"/></zone></calendrier>";
  };
  for (const char* mauvaise : {"2008-9-02", "2008-09-022", "20O8-09-02", "2008-00-02", "0000-09-02", ""})
    EXPECT_NE(erreur(document("2008-07-05", mauvaise)), "") << mauvaise;
  // The separators are not examined; the start of a holiday that ends too early, and the
  // holidays after one that starts too late, are never read.
  EXPECT_EQ(erreur(document("2008/07/05", "2008.09.02")), "");
  EXPECT_EQ(erreur(document("bad", "2008-07-01")), "");
  EXPECT_EQ(erreur("<calendrier><zone libelle=\"B\"><vacances debut=\"2009-10-24\" fin=\"2009-11-05\"/>"
                   "<vacances debut=\"bad\" fin=\"bad\"/></zone></calendrier>"),
            "");
  // Not XML, a document type, too large, too many elements.
  EXPECT_NE(erreur("<calendrier><zone>"), "");
  EXPECT_NE(erreur("<!DOCTYPE calendrier [<!ENTITY e \"x\">]><calendrier/>"), "");
  EXPECT_NE(erreur(std::string(TailleMaxFichierVacances + 1, ' ')), "");
  std::string large = "<calendrier><zone libelle=\"B\">";
  for (std::size_t i = 0; i <= MaxVacancesFichierVacances; ++i) large += "<vacances/>";
  EXPECT_NE(erreur(large + "</zone></calendrier>"), "");
  // `calendrier` anywhere; a zone not under a `calendrier` is not read; labels compared exactly.
  const std::string trois = "<vacances debut=\"2008-10-25\" fin=\"2008-11-06\"/>"
                            "<vacances debut=\"2008-12-20\" fin=\"2009-01-05\"/>"
                            "<vacances debut=\"2009-02-14\" fin=\"2009-03-02\"/>";
  EXPECT_EQ(LireVacancesScolairesTexte("<a><b><calendrier><zone libelle=\"B\">" + trois + "</zone></calendrier></b></a>",
                                       "x", 2008, 2)
                .size(),
            3u);
  EXPECT_TRUE(LireVacancesScolairesTexte("<a><zone libelle=\"B\">" + trois + "</zone></a>", "x", 2008, 2).empty());
  EXPECT_TRUE(
      LireVacancesScolairesTexte("<calendrier><zone libelle=\"b\">" + trois + "</zone></calendrier>", "x", 2008, 2)
          .empty());
}

TEST(VacancesAcademie, TheCalendarFileIsLookedForInTheUsersDataFolder) {
  const char* avant = std::getenv("XDG_DATA_HOME");
  const std::string ancien = avant != nullptr ? avant : "";
  const auto dossier = std::filesystem::path(::testing::TempDir()) / "brevanor-vacances-donnees";
  std::filesystem::create_directories(dossier / "brevanor");
  ::setenv("XDG_DATA_HOME", dossier.c_str(), 1);
  const auto fichier = dossier / "brevanor" / std::string(NomFichierVacances);
  EXPECT_TRUE(LireVacancesScolaires(2008, 2).empty()) << "no file: no holidays";
  {
    std::ofstream f(fichier, std::ios::binary);
    f << vacancesFixture("vacances.xml");
  }
  EXPECT_EQ(CheminFichierVacances(), fichier.string());
  EXPECT_EQ(LireVacancesScolaires(2008, 2).size(), 6u);
  {
    std::ofstream f(fichier, std::ios::binary | std::ios::trunc);
    f << std::string(TailleMaxFichierVacances + 1, ' ');
  }
  EXPECT_THROW((void)LireVacancesScolaires(2008, 2), EErreurVacances);
  std::filesystem::remove_all(dossier);
  if (avant != nullptr) ::setenv("XDG_DATA_HOME", ancien.c_str(), 1);
  else ::unsetenv("XDG_DATA_HOME");
}
