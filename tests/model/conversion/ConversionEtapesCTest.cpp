// The conversion steps over the councils and their meetings, the archive folder setting and the
// absences of the daily management, on a small base one build below their threshold and at it:
// what the services are asked, and the steps named as not done when the services are missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "model/OutilsConversion.h"
#include "model/OutilsRelations.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "model/conversion/ConversionEtapesC.h"
#include "model/conversion/ServicesConversion.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {
namespace {

// The councils, archive folder, absences and displays of the base, recording what they are asked.
class TServicesEtapesCEssai : public IConseilsConversion,
                              public IArchivageConversion,
                              public IAbsencesConversion,
                              public IRessourcesSubstitueesConversion,
                              public IAffichagesConversion {
 public:
  std::vector<std::string> Appels;
  std::vector<TOptionsEtapeConversion> Options;
  std::vector<TRencontreConversion> LesRencontres;
  std::vector<std::tuple<std::uint32_t, std::uint8_t, std::uint32_t>> Deplacees;
  std::string Dossier = "C:\\Archives", Defaut12 = "C:\\ZOK12\\Archives", Defaut = "C:\\ZOK\\Archives";
  bool Quotidienne = false, FixeeParUtilisateur = false;

  void VerifierConseils(const TOptionsEtapeConversion& o) override { Note("VerifierConseils", o); }
  void ReconstruireConseils() override { Appels.push_back("ReconstruireConseils"); }
  void VerifierIndisponibilitesConseils(const TOptionsEtapeConversion& o) override {
    Note("VerifierIndisponibilitesConseils", o);
  }
  void RelierElevesAuxClassesDeConseil() override { Appels.push_back("RelierElevesAuxClassesDeConseil"); }
  void CorrigerRencontres(const TOptionsEtapeConversion& o) override { Note("CorrigerRencontres", o); }
  std::vector<TRencontreConversion> Rencontres() override {
    Appels.push_back("Rencontres");
    return LesRencontres;
  }
  void DeplacerRencontre(std::uint32_t r, std::uint8_t etat, std::uint32_t debut) override {
    Deplacees.emplace_back(r, etat, debut);
  }
  std::string DossierArchivage() override { return Dossier; }
  void ModifierDossierArchivage(const std::string& d) override { Dossier = d; }
  std::string DossierArchivageParDefautVersion12() override { return Defaut12; }
  std::string DossierArchivageParDefaut() override { return Defaut; }
  bool GestionQuotidienneActive() override { return Quotidienne; }
  void ActualiserAnnulationsCours() override { Appels.push_back("ActualiserAnnulationsCours"); }
  void ConvertirAbsences() override { Appels.push_back("ConvertirAbsences"); }
  void ReappliquerSubstitutionsRessources() override { Appels.push_back("ReappliquerSubstitutionsRessources"); }
  void DeplacerReglagesAffichage() override { Appels.push_back("DeplacerReglagesAffichage"); }
  bool OptionAffichageFixeeParUtilisateur() override { return FixeeParUtilisateur; }
  void ActiverOptionAffichage() override { Appels.push_back("ActiverOptionAffichage"); }
  bool FusionEnCours() override { return false; }
  void TraduireColonnes() override { Appels.push_back("TraduireColonnes"); }
  void RafraichirLibellesColonnes() override { Appels.push_back("RafraichirLibellesColonnes"); }
  void ActualiserAffichages() override { Appels.push_back("ActualiserAffichages"); }
  void ChoisirAffichageCourant(const std::string& module, const std::string& onglet,
                               const std::string& affichage) override {
    Appels.push_back("ChoisirAffichageCourant " + module + "/" + onglet + "/" + affichage);
  }

 private:
  void Note(const char* appel, const TOptionsEtapeConversion& o) {
    Appels.push_back(appel);
    Options.push_back(o);
  }
};

// Installed steps that raise at one step the run hands them.
class TEtapesEchecCEssai : public IEtapesConversion {
 public:
  TEtapeConversion Echec = TEtapeConversion::CorrigerSuperpositionsSubstituts;
  bool Realise(TEtapeConversion etape) const override { return etape == Echec; }
  bool Executer(TEtapeConversion etape, const TOptionsEtapeConversion&) override {
    if (etape == Echec) throw std::runtime_error("step fault");
    return false;
  }
};

bool etapesCNomme(const std::vector<TEtapeConversion>& v, TEtapeConversion e) {
  return std::find(v.begin(), v.end(), e) != v.end();
}

class ConversionEtapesC : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    InstallerEtapesConversion(contexte, 0, nullptr);
  }
  void TearDown() override {
    ServicesConversion(contexte, 0) = {};
    DefinirConversionBavarde(contexte, 0, false);
    BaseRelationsEssai::TearDown();
  }
  void Installer() {
    TServicesConversion& s = ServicesConversion(contexte, 0);
    s.Conseils = &services;
    s.Archivage = &services;
    s.Absences = &services;
    s.RessourcesSubstituees = &services;
    s.Affichages = &services;
  }
  TBilanConversion Charger(std::uint32_t a, std::uint32_t b, std::uint32_t r, std::uint32_t v) {
    return ConvertirDepuisVersion(contexte, a, b, r, v);
  }
  TBilanConversion ApresLecture(std::uint32_t a, std::uint32_t b, std::uint32_t r, std::uint32_t v,
                                std::uint8_t options = 0) {
    return ApresLectureDepuisVersion(contexte, a, b, r, v, options);
  }
  TServicesEtapesCEssai services;
};

constexpr TEtapeConversion etapesCConseils[] = {
    TEtapeConversion::VerifierConseils, TEtapeConversion::CorrigerRencontres,
    TEtapeConversion::DeplacerRencontresHorsSeance, TEtapeConversion::VerifierIndisponibilitesConseils};

}  // namespace

// The councils' checks run at their thresholds, in the run's order, the councils rebuilt after
// their check in the main base; without the councils service they are named as not done.
TEST_F(ConversionEtapesC, TheCouncilChecksRunBelowTheirThresholds) {
  const TBilanConversion sans = Charger(10, 0, 4, 1);
  for (TEtapeConversion e : etapesCConseils) EXPECT_TRUE(etapesCNomme(sans.NonFaites, e)) << NomEtapeConversion(e);
  ServicesConversion(contexte, 0).Conseils = &services;  // the councils alone
  const struct {
    std::uint32_t A, B, R, V;
    std::vector<std::string> Appels;
  } cas[] = {
      {10, 0, 4, 1,
       {"VerifierConseils", "ReconstruireConseils", "CorrigerRencontres", "Rencontres",
        "VerifierIndisponibilitesConseils"}},
      {10, 0, 4, 2, {"CorrigerRencontres", "Rencontres", "VerifierIndisponibilitesConseils"}},
      {10, 0, 5, 0, {"Rencontres", "VerifierIndisponibilitesConseils"}},
      {10, 0, 5, 1, {"VerifierIndisponibilitesConseils"}},
      {12, 0, 8, 2, {}},
  };
  for (const auto& k : cas) {
    services.Appels.clear();
    const TBilanConversion bilan = Charger(k.A, k.B, k.R, k.V);
    EXPECT_EQ(services.Appels, k.Appels) << k.A << '.' << k.R << '.' << k.V;
    for (TEtapeConversion e : etapesCConseils) EXPECT_FALSE(etapesCNomme(bilan.NonFaites, e));
  }
  // The meetings are corrected, the checks run with the run's options.
  services.Options.clear();
  DefinirConversionBavarde(contexte, 0, true);
  testing::internal::CaptureStderr();
  (void)Charger(10, 0, 4, 2);
  (void)testing::internal::GetCapturedStderr();
  ASSERT_EQ(services.Options.size(), 2u);
  EXPECT_TRUE(services.Options[0].Corriger);
  EXPECT_TRUE(services.Options[0].Bavard);
  EXPECT_EQ(services.Options[1].NiveauControle, 9);
}

// Below 10.0.5.1 a placed meeting whose start or end leaves its session's hours loses its
// place and its start; one inside them, one not placed and one ending with the session stay.
TEST_F(ConversionEtapesC, APlacedMeetingOutsideItsSessionIsUnplaced) {
  Installer();
  services.LesRencontres = {
      {1, 1, 480, 60, 480, 720},  // inside
      {2, 2, 450, 60, 480, 720},  // starts before the session
      {3, 3, 690, 60, 480, 720},  // ends after it
      {4, 0, 100, 60, 480, 720},  // not placed
      {5, 1, 660, 60, 480, 720},  // ends with the session
      {6, 4, 100, 60, 480, 720},  // a state that is not a placement
  };
  (void)Charger(10, 0, 5, 1);
  EXPECT_TRUE(services.Deplacees.empty());
  (void)Charger(10, 0, 5, 0);
  using T = std::tuple<std::uint32_t, std::uint8_t, std::uint32_t>;
  EXPECT_EQ(services.Deplacees, (std::vector<T>{T{2, 0, DebutRencontreAucun}, T{3, 0, DebutRencontreAucun}}));
}

// In a 13.0.x base before 13.0.1.3 the default archive folder of version 12 becomes the current
// default; another folder, a base of 13.0.1.3 or of version 12 keep theirs.
TEST_F(ConversionEtapesC, TheArchiveFolderOfVersionTwelveBecomesTheCurrentDefault) {
  EXPECT_TRUE(etapesCNomme(Charger(13, 0, 1, 2).NonFaites, TEtapeConversion::DossierArchivage));
  Installer();
  const struct {
    std::uint32_t A, R, V;
    bool Defaut12, Change;
  } cas[] = {{13, 1, 2, true, true}, {13, 1, 2, false, false}, {13, 1, 3, true, false}, {12, 9, 9, true, false}};
  for (const auto& k : cas) {
    const std::string lu = k.Defaut12 ? services.Defaut12 : std::string("D:\\Mes archives");
    services.Dossier = lu;
    const TBilanConversion bilan = Charger(k.A, 0, k.R, k.V);
    EXPECT_EQ(services.Dossier, k.Change ? services.Defaut : lu) << k.A << '.' << k.R << '.' << k.V << k.Defaut12;
    EXPECT_FALSE(etapesCNomme(bilan.NonFaites, TEtapeConversion::DossierArchivage));
  }
}

// After the read of a base older than 14 the councils' owner puts the former delegates into
// their classes; without it the step is named as not done.
TEST_F(ConversionEtapesC, TheFormerDelegatesJoinTheirClassesAfterTheReadOfABaseOlderThan14) {
  const auto convertir = [&](std::uint32_t majeure) {
    base->PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", majeure, 0, 0, 0));
    TBilanConversion bilan;
    ConvertirTablesAnciennes(contexte, 0, &bilan);
    return bilan;
  };
  EXPECT_TRUE(etapesCNomme(convertir(13).NonFaites, TEtapeConversion::RelierElevesAuxClassesDeConseil));
  Installer();
  for (const std::uint32_t majeure : {13u, 14u}) {
    services.Appels.clear();
    const TBilanConversion bilan = convertir(majeure);
    EXPECT_EQ(std::count(services.Appels.begin(), services.Appels.end(), "RelierElevesAuxClassesDeConseil"),
              majeure < 14 ? 1 : 0)
        << majeure;
    EXPECT_FALSE(etapesCNomme(bilan.NonFaites, TEtapeConversion::RelierElevesAuxClassesDeConseil));
  }
}

// After the read, the cancellations are brought up to date for a base read without daily
// management, unless the read asks for no display; the absences of a base before 13 are
// converted only with daily management.
TEST_F(ConversionEtapesC, TheCancellationsAndAbsencesFollowTheDailyManagement) {
  // The base's own absences' answers taken away.
  ServicesConversion(contexte, 0).Absences = nullptr;
  const TBilanConversion sans = ApresLecture(12, 0, 0, 0);
  EXPECT_TRUE(etapesCNomme(sans.NonFaites, TEtapeConversion::ActualiserAnnulationsCours));
  EXPECT_TRUE(etapesCNomme(sans.NonFaites, TEtapeConversion::ConvertirAbsences));
  Installer();
  const struct {
    std::uint32_t Majeure;
    bool Quotidienne, Nouvelle;
    std::uint8_t Options;
    std::vector<std::string> Appels;
  } cas[] = {
      {14, false, false, 0, {"ActualiserAnnulationsCours"}},
      {14, false, false, OptionLectureSansAffichage, {}},
      {14, false, true, 0, {}},
      {14, true, false, 0, {}},
      {12, true, false, 0, {"ConvertirAbsences"}},
      {12, false, false, 0, {"ActualiserAnnulationsCours"}},
  };
  for (const auto& k : cas) {
    services.Appels.clear();
    services.Quotidienne = k.Quotidienne;
    // The base object says whether the base is being made.
    if (k.Nouvelle) base->InclureEtat(EB_Creation);
    const TBilanConversion bilan = ApresLecture(k.Majeure, 0, 0, 0, k.Options);
    base->ExclureEtat(EB_Creation);
    // What the displays are asked is another test's.
    std::erase_if(services.Appels, [](const std::string& a) {
      return a.find("Absences") == std::string::npos && a.find("Annulations") == std::string::npos;
    });
    EXPECT_EQ(services.Appels, k.Appels) << k.Majeure << k.Quotidienne << k.Nouvelle << int(k.Options);
    EXPECT_FALSE(etapesCNomme(bilan.NonFaites, TEtapeConversion::ActualiserAnnulationsCours));
    EXPECT_FALSE(etapesCNomme(bilan.NonFaites, TEtapeConversion::ConvertirAbsences));
  }
}

// Below 13.0.5 the resource substitutions are re-applied and each room of a child course that
// its father lacks is given to the father on the child relation's weeks; a room the father has
// stays as it is. Without the absences the step is named and nothing is given; a fault later in
// the run leaves the father as it was.
TEST_F(ConversionEtapesC, TheRoomsOfChildrenAreGivenToTheirFatherBelow1305) {
  const std::uint32_t pere = CreerCours(Modele()), fils = CreerFils(pere);
  const std::uint32_t a = AjouterRessource(GenreSalle), b = AjouterRessource(GenreSalle);
  const std::uint32_t dejaLa = AjouterRelation(pere, GenreSalle, a);
  (void)AjouterRelation(fils, GenreSalle, a, Semaines(1, 4));
  (void)AjouterRelation(fils, GenreSalle, b, Semaines(3, 10));
  const auto sallesDuPere = [&] {
    return TRelationCoursRessource::RelationsDuCoursDeGenre(base, pere, GenreSalle);
  };
  EXPECT_TRUE(etapesCNomme(Charger(13, 0, 4, 9).NonFaites, TEtapeConversion::ReporterRessourcesSubstituees));
  EXPECT_EQ(sallesDuPere(), std::vector<std::uint32_t>{dejaLa});
  Installer();
  (void)Charger(13, 0, 5, 0);
  EXPECT_TRUE(services.Appels.empty());
  EXPECT_EQ(sallesDuPere().size(), 1u);
  // A fault later in the same run takes back the rooms given.
  TEtapesEchecCEssai echec;
  InstallerEtapesConversion(contexte, 0, &echec);
  EXPECT_THROW((void)Charger(13, 0, 4, 9), std::runtime_error);
  InstallerEtapesConversion(contexte, 0, nullptr);
  EXPECT_EQ(sallesDuPere(), std::vector<std::uint32_t>{dejaLa});
  services.Appels.clear();
  (void)Charger(13, 0, 4, 9);
  EXPECT_EQ(services.Appels, std::vector<std::string>{"ReappliquerSubstitutionsRessources"});
  const std::vector<std::uint32_t> salles = sallesDuPere();
  ASSERT_EQ(salles.size(), 2u);
  EXPECT_EQ(TRelationCoursRessource::GetDomaine(base, dejaLa), TypeDomaineHebdomadaire::AnneeEntiere());
  const std::uint32_t donnee = salles[0] == dejaLa ? salles[1] : salles[0];
  EXPECT_EQ(TRelationCoursRessource::GetNumeroRessource(base, donnee), b);
  EXPECT_EQ(TRelationCoursRessource::GetDomaine(base, donnee), Semaines(3, 10));
}

// After the read, the display settings of a base before 10.0.4.2 move, the display option of a
// base before 12.0.8.2 is turned on unless the user set it, and the column captions of the main
// base are translated again and the displays refreshed after every read.
TEST_F(ConversionEtapesC, TheDisplaySettingsOfAnOlderBaseMoveAndTheCaptionsAreTranslated) {
  const TBilanConversion sans = ApresLecture(10, 0, 4, 1);
  for (TEtapeConversion e : {TEtapeConversion::DeplacerReglagesAffichage, TEtapeConversion::OptionAffichage,
                             TEtapeConversion::TraduireColonnes})
    EXPECT_TRUE(etapesCNomme(sans.NonFaites, e)) << NomEtapeConversion(e);
  Installer();
  base->InclureEtat(EB_Creation);  // a base being made: nothing of the absences
  const std::vector<std::string> colonnes{"TraduireColonnes", "RafraichirLibellesColonnes", "ActualiserAffichages"};
  const auto avec = [&](std::vector<std::string> avant) {
    avant.insert(avant.end(), colonnes.begin(), colonnes.end());
    return avant;
  };
  const struct {
    std::uint32_t A, R, V;
    bool Fixee;
    std::vector<std::string> Appels;
  } cas[] = {
      {10, 4, 1, false, avec({"DeplacerReglagesAffichage", "ActiverOptionAffichage"})},
      {10, 4, 2, false, avec({"ActiverOptionAffichage"})},
      {10, 4, 2, true, avec({})},
      {12, 8, 2, false, avec({})},
  };
  for (const auto& k : cas) {
    services.Appels.clear();
    services.FixeeParUtilisateur = k.Fixee;
    const TBilanConversion bilan = ApresLecture(k.A, 0, k.R, k.V);
    EXPECT_EQ(services.Appels, k.Appels) << k.A << '.' << k.R << '.' << k.V << k.Fixee;
    EXPECT_FALSE(etapesCNomme(bilan.NonFaites, TEtapeConversion::TraduireColonnes));
  }
}

}  // namespace brevanor::test
