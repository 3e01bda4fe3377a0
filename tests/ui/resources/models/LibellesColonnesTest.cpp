// The captions pass and the availability rules of the column catalogue, on a catalogue of
// their own and the settings of a faked base.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/resources/models/LibellesColonnes.h"

namespace brevanor {
namespace {

// Stands in for the base. A test writes `R` and `Genre` directly, and since `Reglages` returns `R`
// by value, a change counts from the next time the settings are asked for. The refresh calls do
// nothing but count themselves, and assertion texts are stored rather than raised, so a test can
// check afterwards exactly what the catalogue code asked for.
struct FauxServicesColonnes : IServicesColonnes {
  TReglagesColonnes R;
  std::uint8_t Genre = 0;
  int ListesActualisees = 0, AffichagesActualises = 0;
  std::vector<std::string> Assertions;
  TReglagesColonnes Reglages() override { return R; }
  void ActualiserListeCourante() override { ++ListesActualisees; }
  std::uint8_t GenreAffichageCourant() override { return Genre; }
  void ActualiserAffichageCourant() override { ++AffichagesActualises; }
  void AssertionDeveloppeur(std::string_view texte) override { Assertions.emplace_back(texte); }
};

struct LibellesColonnes : ::testing::Test {
  TContexteCatalogue contexte;
  FauxServicesColonnes services;
  // Searches the fixture's own `contexte`, so tests working on a local catalogue call
  // `TrouverColonneCatalogue` themselves. A missing column records a failure naming the id but
  // doesn't stop the test, which goes on with a default row. The row is returned by value: after
  // another update it must be fetched again.
  TLigneCatalogueColonne Ligne(std::uint8_t type, std::uint8_t liste, std::string_view id) {
    TLigneCatalogueColonne l;
    std::uint32_t n = 0;
    EXPECT_TRUE(TrouverColonneCatalogue(contexte, type, liste, id, l, n)) << id;
    return l;
  }
  std::uint8_t Options(std::uint8_t type, std::uint8_t liste, std::string_view id) {
    return Ligne(type, liste, id).Options;
  }
};

TEST_F(LibellesColonnes, LesColonnesDeTrousPrennentLesLibellesDuPas) {
  struct Cas {
    bool uneHeure;
    const char *court, *lng;
  };
  for (const Cas& c : {Cas{false, "Tr.1 pas", "Trous d'un pas"}, Cas{true, "Tr. ½ h", "Trous d'une demi-heure"}}) {
    // A new catalogue for each case, so that captions written for the first step setting can't
    // pass for those of the second.
    TContexteCatalogue propre;
    services.R.PasDUneHeure = c.uneHeure;
    TraduireColonnes(propre, services);
    for (auto [liste, id] : {std::pair<std::uint8_t, const char*>{4, "ColProfTrouDemiHeure"},
                             {9, "ColClasseTrouDemiHeure"}}) {
      TLigneCatalogueColonne l;
      std::uint32_t n = 0;
      // Fatal on purpose: without a row found, the caption checks below would only compare a
      // default row.
      ASSERT_TRUE(TrouverColonneCatalogue(propre, 4, liste, id, l, n));
      EXPECT_EQ(l.TitreCourt, c.court) << id;
      EXPECT_EQ(l.TitreLong, c.lng) << id;
    }
  }
  // Holds for both passes, since the fake accumulates its assertions: no column of the stock
  // catalogue lacks a descriptor.
  EXPECT_TRUE(services.Assertions.empty());
}

TEST_F(LibellesColonnes, LesLibellesViennentDuDictionnaireCoupesASaTaille) {
  TraduireColonnes(contexte, services);
  // The exact number of rows after the pass. Adding or removing a catalogue column for any type or
  // list means changing this total.
  EXPECT_EQ(contexte.Catalogue->Nombre(), 5952u);
  const TLigneCatalogueColonne duree = Ligne(4, 0, "ColCoursDuree");
  EXPECT_EQ(duree.TitreCourt, "Durée");
  EXPECT_EQ(duree.TitreLong, "Durée du cours");
  EXPECT_EQ(Ligne(10, 39, "ColResponsableAutreTelephone").TitreLong, "Autre téléphone");
  EXPECT_EQ(Ligne(4, 38, "ColResponsableAdressePrivee").TitreLong, "Adresse Privée");
  EXPECT_EQ(Ligne(4, 8, "ColClasseCritere2AvOptim").TitreCourt, "C2 Ref");
  // The long caption of the four export and print columns is their short one.
  for (const char* id : {"ColCoursStatusExportMorVane", "ColCoursImpressionSeancesprofs"}) {
    const TLigneCatalogueColonne l = Ligne(4, 0, id);
    // Checked first because two empty captions would also satisfy the equality below.
    EXPECT_FALSE(l.TitreCourt.empty());
    EXPECT_EQ(l.TitreLong, l.TitreCourt);
  }
  EXPECT_EQ(Ligne(4, 0, "ColCoursStatusExportMorVane").TitreLong, "MorVane");
  EXPECT_TRUE(services.Assertions.empty());
}

TEST_F(LibellesColonnes, LaColonneVideDesCoursNEstJamaisOfferte) {
  TraduireColonnes(contexte, services);
  for (std::uint8_t type = 1; type <= 12; ++type) {
    for (std::uint8_t liste : {0, 1}) {
      EXPECT_EQ(Options(type, liste, "ColCoursBidon"), 0) << int(type);
      EXPECT_TRUE(Ligne(type, liste, "ColCoursBidon").TitreCourt.empty());
    }
    // The professors' similarly named column is the contrast: it keeps all four option bits (15),
    // so the zeroing depends on the column and not on the "Bidon" ending.
    for (std::uint8_t liste : {4, 5}) EXPECT_EQ(Options(type, liste, "ColProfBidon"), 15) << int(type);
  }
  // The full pass leaves no forced type behind it.
  EXPECT_EQ(contexte.TypeGroupeForce, 0);
}

TEST_F(LibellesColonnes, UneColonneSansDescripteurLeSignaleEtGardeSesLibelles) {
  // The catalogue must exist before rows can be added to it. The pass that follows keeps these
  // added rows, as the last lookup of the test shows.
  CreerCatalogueColonnes(contexte, true);
  TLigneCatalogueColonne orpheline;
  orpheline.Genre = 4;
  orpheline.NumeroListe = 4;
  orpheline.Identifiant = "ColProfOrpheline";
  orpheline.Options = 15;
  ASSERT_TRUE(contexte.Catalogue->Ajouter(orpheline));
  // The same local row is reused with a new identifier and captions, so the catalogue ends up with
  // one orphan without captions and one with them.
  orpheline.Identifiant = "ColProfTitree";
  orpheline.TitreCourt = "Ti";
  orpheline.TitreLong = "Titre";
  ASSERT_TRUE(contexte.Catalogue->Ajouter(orpheline));
  TraduireColonnes(contexte, services);
  // Comparing the whole vector also fixes the number of reports: a single one, although two orphan
  // rows were added.
  EXPECT_EQ(services.Assertions, std::vector<std::string>{"Colonne sans descripteur"});
  EXPECT_EQ(Ligne(4, 4, "ColProfTitree").TitreLong, "Titre");
}

TEST_F(LibellesColonnes, LesSitesOffrentEtMontrentLaColonneDesSallesPartout) {
  services.R.NombreSites = 1;
  TraduireColonnes(contexte, services);
  for (std::uint8_t type = 1; type <= 12; ++type)
    for (std::uint8_t liste : {14, 15}) {
      // Mask 3 takes the two lowest option bits together; both must be off here, and both on once
      // sites are in use.
      EXPECT_EQ(Options(type, liste, "ColSalleSite") & 3, 0) << int(type);
      // Pairs each room list with a course list: 14 goes with 0, 15 with 1. For courses only the
      // offered bit is checked.
      EXPECT_EQ(Options(type, liste == 14 ? 0 : 1, "ColCoursSite") & OptionColonneAffichable, 0);
    }
  // Read after the full pass, so that refreshes made by the pass itself don't enter the count. The
  // sites update must then add one refresh in total, not one per type.
  const int avant = services.ListesActualisees;
  // The number of sites is still 1, so the parameter alone is enough to bring the columns in. The
  // end of the test checks the reverse: two sites without the parameter.
  services.R.ParametreSites = true;
  ActualiserColonnesSites(contexte, services);
  EXPECT_EQ(services.ListesActualisees, avant + 1);
  for (std::uint8_t type = 1; type <= 12; ++type)
    for (std::uint8_t liste : {14, 15}) EXPECT_EQ(Options(type, liste, "ColSalleSite") & 3, 3) << int(type);
  EXPECT_EQ(Options(7, 1, "ColCoursSite") & OptionColonneAffichable, OptionColonneAffichable);
  services.R.ParametreSites = false;
  services.R.NombreSites = 2;
  EXPECT_TRUE(SitesUtilises(services.R));
}

TEST_F(LibellesColonnes, LaVueStatistiquesAUnPasParHeureRetireToutDeLaDemiHeure) {
  services.R.StatistiquesProfesseurs = true;
  services.R.PasParHeure = 1;
  TraduireColonnes(contexte, services);
  // For types 4 and 5 the whole option byte becomes 0, whereas type 6 loses only its lowest bit,
  // 15 becoming 14.
  for (std::uint8_t type : {4, 5})
    for (std::uint8_t liste : {4, 5}) EXPECT_EQ(Options(type, liste, "ColProfTrouDemiHeure"), 0);
  EXPECT_EQ(Options(6, 4, "ColProfTrouDemiHeure"), 14);  // services: not offered, the rest kept

  TContexteCatalogue deux;
  // The statistics setting stays on. With two steps per hour the column keeps 15, so it takes both
  // settings together to clear it.
  services.R.PasParHeure = 2;
  TraduireColonnes(deux, services);
  TLigneCatalogueColonne l;
  std::uint32_t n = 0;
  ASSERT_TRUE(TrouverColonneCatalogue(deux, 4, 4, "ColProfTrouDemiHeure", l, n));
  EXPECT_EQ(l.Options, 15);
}

TEST_F(LibellesColonnes, LaConsultationRetireLaPublicationEtOuvreLeCourrielSelonLesDroits) {
  services.R.ModeConsultation = true;
  // The e-mail column follows the details right, while the publication column is withdrawn with or
  // without it.
  for (bool details : {false, true}) {
    TContexteCatalogue c;
    services.R.ConsultationDetailsProfesseurs = details;
    TraduireColonnes(c, services);
    TLigneCatalogueColonne l;
    std::uint32_t n = 0;
    ASSERT_TRUE(TrouverColonneCatalogue(c, 4, 4, "ColProfEmail", l, n));
    EXPECT_EQ((l.Options & OptionColonneAffichable) != 0, details);
    ASSERT_TRUE(TrouverColonneCatalogue(c, 4, 4, "ColProfPublicationImp", l, n));
    EXPECT_EQ(l.Options & OptionColonneAffichable, 0);
  }
}

TEST_F(LibellesColonnes, LesListesImprimeesNOffrentPasLaPublication) {
  TraduireColonnes(contexte, services);
  struct Cas {
    std::uint8_t liste;
    const char* id;
  };
  for (const Cas& c : {Cas{5, "ColProfPublicationImp"}, Cas{7, "ColGroupePublicationImp"},
                       Cas{9, "ColClassePublicationImp"}, Cas{11, "ColElevePublicationImp"},
                       Cas{15, "ColSallePublicationImp"}}) {
    for (std::uint8_t type : {4, 5}) EXPECT_EQ(Options(type, c.liste, c.id) & OptionColonneAffichable, 0) << c.id;
    // The list numbered one lower still offers the same identifier: 5 is checked against 4, 7
    // against 6. Type 3 keeps all its options even on the higher list, so the rule depends on both
    // type and list.
    EXPECT_EQ(Options(4, static_cast<std::uint8_t>(c.liste - 1), c.id) & OptionColonneAffichable, 1) << c.id;
    EXPECT_EQ(Options(3, c.liste, c.id), 15) << c.id;
  }
  // Type 9 withdraws the groups' column as well, beyond the types 4 and 5 covered by the loop.
  EXPECT_EQ(Options(9, 7, "ColGroupePublicationImp") & OptionColonneAffichable, 0);
}

TEST_F(LibellesColonnes, LesReglagesDeLaBaseOffrentLeursColonnes) {
  struct Cas {
    const char* nom;
    // A pointer to member lets one table switch any boolean setting. A new setting needs only a
    // row naming it and a column that depends on it.
    bool TReglagesColonnes::*reglage;
    std::uint8_t type, liste;
    const char* id;
  };
  const Cas cas[] = {
      {"GEP", &TReglagesColonnes::GestionGEP, 4, 0, "ColCoursGroupeAGenerer"},
      {"civilité", &TReglagesColonnes::GestionCivilite, 5, 4, "ColProfCiv"},
      {"civilité absences", &TReglagesColonnes::GestionCivilite, 8, 4, "ColProfCiv"},
      {"AHE", &TReglagesColonnes::GestionAHE_A, 6, 5, "ColProfAHE"},
      {"niveau", &TReglagesColonnes::GestionNiveauClasse, 4, 9, "ColClasseNiv"},
      {"vie scolaire", &TReglagesColonnes::VieScolaire, 9, 6, "ColGroupeEffSaisi"},
      {"permanence", &TReglagesColonnes::GestionPermanence, 5, 11, "ColEleveRegime"},
      {"non assuré", &TReglagesColonnes::ServiceCoursNonAssure, 6, 16, "ColServiceClasseNonAssure"},
      {"SMS", &TReglagesColonnes::GestionSMS, 4, 38, "ColResponsableAvecSMS"},
      {"co-enseignement", &TReglagesColonnes::GestionCoEnseignement, 5, 0, "ColCoursCoEns"},
  };
  // The settings are independent: all off, then all on.
  for (bool on : {false, true}) {
    TContexteCatalogue propre;
    // A separate fake, so the settings switched on here don't reach the final pass, which uses the
    // fixture's untouched `services`.
    FauxServicesColonnes s;
    for (const Cas& c : cas) s.R.*c.reglage = on;
    TraduireColonnes(propre, s);
    for (const Cas& c : cas) {
      TLigneCatalogueColonne l;
      std::uint32_t n = 0;
      ASSERT_TRUE(TrouverColonneCatalogue(propre, c.type, c.liste, c.id, l, n));
      EXPECT_EQ((l.Options & OptionColonneAffichable) != 0, on) << c.nom;
      EXPECT_EQ(l.Options & OptionColonneAffichee, OptionColonneAffichee) << c.nom;  // never touched
    }
  }
  // The groups' headcount goes the other way.
  TraduireColonnes(contexte, services);
  // Of the two headcount columns just one is offered: with the settings left alone it is
  // `ColGroupeEff`, and `ColGroupeEffSaisi` is not.
  EXPECT_EQ(Options(9, 6, "ColGroupeEff") & OptionColonneAffichable, 1);
  EXPECT_EQ(Options(9, 6, "ColGroupeEffSaisi") & OptionColonneAffichable, 0);
}

TEST_F(LibellesColonnes, LesCalendriersEtPeriodesActualisentLeurAffichageEtRendentLeTypeForce) {
  TraduireColonnes(contexte, services);
  // A nonzero marker: each update must put back the type it found, not reset it to 0.
  contexte.TypeGroupeForce = 3;
  services.R.NombreCalendriers = 1;
  services.R.NombrePeriodes = 2;
  services.Genre = 3;
  ActualiserColonnesPeriodes(contexte, services);
  EXPECT_EQ(contexte.TypeGroupeForce, 3);
  // With display type 3 the periods update refreshes nothing, while the calendars update below
  // does. With type 7 both refresh, which brings the count from 1 to 3.
  EXPECT_EQ(services.AffichagesActualises, 0);
  EXPECT_EQ(Options(4, 0, "ColCoursPeriodes") & OptionColonneAffichable, 1);
  EXPECT_EQ(Options(5, 1, "ColCoursFractionnable") & OptionColonneAffichable, 1);
  ActualiserColonnesCalendriers(contexte, services);
  EXPECT_EQ(contexte.TypeGroupeForce, 3);
  EXPECT_EQ(services.AffichagesActualises, 1);
  // One calendar isn't enough to offer these columns; they appear once there are two.
  for (auto [liste, id] : {std::pair<std::uint8_t, const char*>{0, "ColCoursCalendrier"},
                           {9, "ColClasseCalendrier"}, {6, "ColGroupeCalendrier"}})
    EXPECT_EQ(Options(5, liste, id) & OptionColonneAffichable, 0) << id;
  services.R.NombreCalendriers = 2;
  services.Genre = 7;
  ActualiserColonnesCalendriers(contexte, services);
  ActualiserColonnesPeriodes(contexte, services);
  EXPECT_EQ(services.AffichagesActualises, 3);
  EXPECT_EQ(Options(4, 8, "ColClasseCalendrier") & OptionColonneAffichable, 1);
  EXPECT_EQ(Options(7, 8, "ColClasseCalendrier"), 15);  // outside types 4 and 5: untouched

  // The state is passed as an argument here, not set through `services.R`, and it applies to every
  // type from 1 to 12.
  ActualiserColonneGroupeAGenerer(contexte, false);
  for (std::uint8_t type = 1; type <= 12; ++type)
    EXPECT_EQ(Options(type, 1, "ColCoursGroupeAGenerer") & OptionColonneAffichable, 0);
  ActualiserColonneGroupeAGenerer(contexte, true);
  EXPECT_EQ(Options(11, 0, "ColCoursGroupeAGenerer") & OptionColonneAffichable, 1);
}

TEST_F(LibellesColonnes, LInterclasseMontreLaColonneDeLaListeDesCours) {
  services.R.AvecInterClasse = true;
  TraduireColonnes(contexte, services);
  // The setting drives both low bits: 3 when on, 0 when off.
  EXPECT_EQ(Options(2, 0, "ColCoursInterclasse") & 3, 3);
  services.R.AvecInterClasse = false;
  ActualiserColonneInterclasse(contexte, services);
  EXPECT_EQ(Options(2, 0, "ColCoursInterclasse") & 3, 0);
  EXPECT_EQ(Options(2, 1, "ColCoursInterclasse"), 15);  // the print list is not named
}

}  // namespace
}  // namespace brevanor
