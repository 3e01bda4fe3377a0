// The identity sheets on a school built by the product's orders, printed onto recorded pages:
// one page per person, the margins lowered while a sheet does not fit and the user's again for
// the next one, the telephone and address blocks, the age rule and the documents per person.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/courses/Eleves.h"
#include "model/settings/ReglagesBase.h"
#include "platform/Dates.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/FicheRenseignementImp.h"
#include "print/lists/OutilsListesImp.h"
#include "print/timetables/OptionsEmploi.h"

namespace brevanor::test {
namespace {

class TDonneesFr : public TDonneesFicheRenseignementBase {
 public:
  using TDonneesFicheRenseignementBase::TDonneesFicheRenseignementBase;
  double Aujourdhui() override { return platform::EncoderDate(2026, 12, 31); }
};

// A sheet that does not fit until its try number Essais, recording the top margin of each try.
class TFicheEssai : public TImprimableFicheRenseignement {
 public:
  using TImprimableFicheRenseignement::TImprimableFicheRenseignement;
  bool DessinerFiche(TBlocImpression& bloc, std::uint32_t numero, std::uint8_t genre) override {
    Marges.push_back(Options().MargesInternes.Haut());
    if (genre != 99) return TImprimableFicheRenseignement::DessinerFiche(bloc, numero, genre);
    return static_cast<std::int32_t>(Marges.size()) > Essais;
  }
  std::vector<double> Marges;
  std::int32_t Essais = 0;
};

class FicheRenseignementImp : public EssaiListeImp {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-fiche-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "fiche.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, essai::DescriptionEcoleSimple(0, 1, 2, 1, 1), Ecole))
        << Ecole.Erreur;
    donnees = std::make_unique<TDonneesFr>(Base);
    panneau = std::make_unique<TPanneauReglagesImpression>();
    rapport = CreerPossede<TRapportOldListeZOK>(Impression, TTextesEnTeteRapport{}, Services);
    essai::CorpsPageEntiere(rapport->Options());
    fiche = Creer<TFicheEssai>(*rapport, Base, *donnees);
    fiche->Image = [this](std::string_view nom) -> const IImageImp* {
      Images.emplace_back(nom);
      return &Image;
    };
    rapport->AssocierImprimanteListe(*panneau);
    rapport->GetOptionsListe().AvecTitre = false;
    fiche->Options().MargesInternes.Haut() = fiche->Options().MargesInternes.Bas() = 0.05;
  }
  std::uint32_t Eleve(const std::string& nom, const std::string& email, const std::string& telephone) {
    TypeEleve e = TEleve::Vierge(Base);
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
    EcrireTexteCourt(&e.Email, LongueurEmailEleve, email);
    EcrireTexteCourt(&e.Telephone, LongueurTelephoneEleve, telephone);
    e.Date = platform::EncoderDate(2000, 5, 4);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(Base, e, &r));
    Liberer(r);
    return TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
  }
  bool Imprimer(std::initializer_list<std::pair<std::uint32_t, std::uint8_t>> personnes) {
    TTableRessourcesImp t;
    for (const auto& [n, g] : personnes) t.Ajouter(n, g);
    fiche->DefinirRessources(t);
    return rapport->Lancer(false);
  }
  // The texts of a page with their tops, in drawing order.
  std::vector<std::pair<std::string, std::int32_t>> Textes(std::size_t page) const {
    std::vector<std::pair<std::string, std::int32_t>> t;
    for (const auto* liste : {&Services.Pages.at(page).Libres, &Services.Pages.at(page).Textes})
      for (const auto& x : *liste)
        if (!x.Chaine.empty()) t.emplace_back(x.Chaine, x.Clip.Top);
    return t;
  }
  static std::size_t Compter(const std::vector<std::pair<std::string, std::int32_t>>& t, const std::string& s) {
    return static_cast<std::size_t>(std::count_if(t.begin(), t.end(), [&](const auto& x) { return x.first == s; }));
  }

  std::unique_ptr<TDonneesFr> donnees;
  TFicheEssai* fiche = nullptr;
};

TEST(FicheRenseignementTexte, TelephonesGroupByTwoFromTheRight) {
  for (const auto& [entree, sortie] : std::vector<std::pair<std::string, std::string>>{
           {"0123456789", "01 23 45 67 89"}, {"12345", "1 23 45"}, {"123", "1 23"}, {"", ""}, {"7", "7"}})
    EXPECT_EQ(FormaterTelephone(entree), sortie) << entree;
}

TEST(FicheRenseignementTexte, EighteenthBirthdayTodayIsOfAgeTomorrowNot) {
  const double aujourdhui = platform::EncoderDate(2026, 12, 31);
  EXPECT_TRUE(EstMajeurImp(platform::EncoderDate(2008, 12, 31), aujourdhui));
  EXPECT_FALSE(EstMajeurImp(platform::EncoderDate(2009, 1, 1), aujourdhui));
  EXPECT_TRUE(EstMajeurImp(platform::EncoderDate(1990, 6, 1), aujourdhui));
  EXPECT_FALSE(EstMajeurImp(0, aujourdhui));
}

TEST_F(FicheRenseignementImp, ASheetThatNeedsRetriesPrintsWithLowerMarginsAndTheNextStartsFromTheUsers) {
  fiche->Essais = 3;
  ASSERT_TRUE(Imprimer({{1, 99}, {Ecole.Professeurs[0], 0}}));
  ASSERT_GE(fiche->Marges.size(), 5u);
  // Tries 1 to 4 of the first sheet, each 0.01 lower; the second sheet from the user's.
  for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(fiche->Marges[k], 0.05 - 0.01 * static_cast<double>(k), 1e-9);
  EXPECT_NEAR(fiche->Marges[4], 0.05, 1e-9);
  EXPECT_NEAR(fiche->Options().MargesInternes.Haut(), 0.05, 1e-9);
  // The teacher has no administrative record yet: the sheet prints with its fields blank.
  ASSERT_EQ(Services.Pages.size(), 2u);
  EXPECT_EQ(Compter(Textes(1), NomProfesseurImp(Base, Ecole.Professeurs[0], 2)), 2u);  // title and identity
  EXPECT_EQ(fiche->FichesOmises(), 0);
}

TEST_F(FicheRenseignementImp, APersonGoneFromTheBaseIsLeftOutAndSaid) {
  // With another sheet: the run prints it and counts the one left out.
  ASSERT_TRUE(Imprimer({{99999, 0}, {Ecole.Professeurs[1], 0}}));
  EXPECT_EQ(Services.Pages.size(), 1u);
  EXPECT_EQ(fiche->FichesOmises(), 1);
  std::string omise;
  TraduireFormat("WinImprimableFicheRenseignementFichesOmises", {1}, omise);
  EXPECT_EQ(fiche->TexteFichesOmises(), omise);
  // Alone: nothing prints, the run says so and the sheet is counted again.
  EXPECT_THROW((void)Imprimer({{99999, 5}}), EExceptionImpressionAucuneDonnee);
  EXPECT_EQ(fiche->FichesOmises(), 1);
  // A run where every sheet prints leaves nothing to say.
  ASSERT_TRUE(Imprimer({{Ecole.Professeurs[0], 0}}));
  EXPECT_EQ(fiche->TexteFichesOmises(), "");
}

TEST_F(FicheRenseignementImp, AKindThatNeverFitsEndsTheRunAskingToReduceTheFontOrMargins) {
  fiche->Essais = 1000;
  try {
    (void)Imprimer({{1, 99}});
    FAIL() << "no exception";
  } catch (const EExceptionImpressionImpossibleEspace& e) {
    EXPECT_EQ(std::string(e.what()), TraduireOuCle("WinImprimableFicheRenseignementReductionPoliceOuMarges"));
  }
  EXPECT_EQ(fiche->Marges.size(), 6u);  // 0.05 down to 0 by hundredths
  EXPECT_NEAR(fiche->Options().MargesInternes.Haut(), 0.05, 1e-9);
}

TEST_F(FicheRenseignementImp, AStudentSheetWithAnEMailAloneAndNoGuardian) {
  const std::uint32_t a = Eleve("ARNAUD", "arnaud@ecole.fr", ""), b = Eleve("BLANC", "", "0123456789");
  ASSERT_TRUE(Imprimer({{a, 5}, {b, 5}, {b, 5}}));
  ASSERT_EQ(Services.Pages.size(), 3u);
  const auto t = Textes(0);
  const auto aucun = std::find_if(t.begin(), t.end(), [](const auto& x) {
    return x.first == TraduireOuCle("BVSkinPanelTelephones_RS_AucunTelephone");
  });
  const auto mail = std::find_if(t.begin(), t.end(), [](const auto& x) { return x.first == "arnaud@ecole.fr"; });
  ASSERT_NE(aucun, t.end());
  ASSERT_NE(mail, t.end());
  EXPECT_GT(mail->second, aucun->second);
  EXPECT_EQ(Compter(t, TraduireOuCle("WinImprimableFicheRenseignementPasDeResponsable")), 2u);
  EXPECT_EQ(Compter(t, TraduireOuCle("BVSkinPanelAdresse_RS_AucuneAdresse")), 1u);
  EXPECT_EQ(Compter(t, "ARNAUD"), 2u);  // the sheet title and the identity
  EXPECT_EQ(Images, (std::vector<std::string>{"SexeMars", "SexeMars", "SexeMars"}));
  // The mobile number grouped by two, after its label.
  const auto t2 = Textes(1);
  EXPECT_EQ(Compter(t2, "01 23 45 67 89"), 1u);
  EXPECT_EQ(Compter(t2, TraduireOuCle("BVSkinPanelTelephones_RS_Portable")), 1u);

  // One document per person: the same person twice is one document.
  bool nouveau = false;
  EXPECT_FALSE(fiche->GetNomDocument(1, nouveau).empty());
  EXPECT_TRUE(nouveau);
  (void)fiche->GetNomDocument(2, nouveau);
  EXPECT_TRUE(nouveau);
  (void)fiche->GetNomDocument(3, nouveau);
  EXPECT_FALSE(nouveau);
  EXPECT_EQ(fiche->GetNomDocument(0, nouveau), "");
  EXPECT_EQ(fiche->GetNomDocument(4, nouveau), "");
}

// The year blocks' titles carry the school year's calendar years from the base's settings,
// one number for a year within one calendar year, and none where the base sets no dates.
TEST_F(FicheRenseignementImp, TheYearTitlesFollowTheSchoolYearOfTheBase) {
  const std::uint32_t e = Eleve("ARNAUD", "", "");
  const std::string annee = TraduireOuCle("FicAffInfosEleveIdentAnneeEnCours");
  struct Cas {
    double Premier, Dernier;
    std::string Courante, Precedente;
  };
  for (const Cas& c : {Cas{platform::EncoderDate(2024, 9, 2), platform::EncoderDate(2025, 6, 30), annee + " 2024/2025",
                           annee + " 2023/2024"},
                       Cas{platform::EncoderDate(2025, 1, 6), platform::EncoderDate(2025, 12, 20), annee + " 2025",
                           annee + " 2024"},
                       Cas{0, 0, annee, annee}}) {
    TypeInfosBase& infos = static_cast<TNetBaseZoK*>(Base)->Infos();
    ASSERT_TRUE(ReglageReussi(SetDateDebutAnnee(Contexte, infos, c.Premier)));
    ASSERT_TRUE(ReglageReussi(SetDateFinAnnee(Contexte, infos, c.Dernier)));
    *donnees = TDonneesFr(Base);
    Services.Pages.clear();
    ASSERT_TRUE(Imprimer({{e, 5}}));
    ASSERT_EQ(Services.Pages.size(), 1u);
    const auto t = Textes(0);
    if (c.Courante == c.Precedente) {
      EXPECT_EQ(Compter(t, c.Courante), 2u) << c.Courante;
    } else {
      EXPECT_EQ(Compter(t, c.Courante), 1u) << c.Courante;
      EXPECT_EQ(Compter(t, c.Precedente), 1u) << c.Precedente;
    }
    EXPECT_EQ(Compter(t, annee + " 0"), 0u);
    EXPECT_EQ(Compter(t, annee + " -1"), 0u);
  }
}

TEST_F(FicheRenseignementImp, ASavedTitleIsNotPrintedWhenTheTitleIsOff) {
  const std::uint32_t a = Eleve("ARNAUD", "", "");
  rapport->GetOptionsListe().Titre = "Titre enregistré";
  rapport->GetOptionsListe().AvecTitre = false;
  ASSERT_TRUE(Imprimer({{a, 5}}));
  EXPECT_EQ(Compter(Textes(0), "Titre enregistré"), 0u);
  rapport->GetOptionsListe().AvecTitre = true;
  ASSERT_TRUE(Imprimer({{a, 5}}));
  EXPECT_EQ(Compter(Textes(0), "Titre enregistré"), 1u);
}

}  // namespace
}  // namespace brevanor::test
