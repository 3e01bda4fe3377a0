#pragma once
// The academy calendar's tests: a school built through the product's orders (no course),
// its school year set through the settings orders, the holidays read from the calendar
// fixture of the model tests, the date change of the school-year rules faked (it writes the
// new dates through the same orders and records its calls), and the messages of the data
// layers recorded and answered from a script.
#include "common/DossierSourcesTests.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/orders/OrdresParametres.h"
#include "model/reference/Etablissements.h"
#include "model/reference/year/ChangementDatesAnnee.h"
#include "model/reference/year/JoursFeries.h"
#include "model/reference/year/VacancesAcademie.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "platform/Dates.h"

namespace brevanor::essai {

inline std::string TexteCalendrierVacancesEssai() {
  const auto chemin = std::filesystem::path(DossierSourcesTests) / "model/data/holidays/vacances.xml";
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class EcoleCalendrierAcademie : public IChangementDatesAnnee {
 public:
  struct TAppelDates {
    double AncienDebut, AncienFin, NouveauDebut, NouveauFin;
  };

  void Construire(double premier, double dernier) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-academie-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(0, 1, 1, 1, 1), ecole)) << ecole.Erreur;
    if (TEtablissement::NombreArticles(base) == 0) ASSERT_TRUE(TEtablissement::CreerParDefaut(base));
    ASSERT_TRUE(EcrireDates(premier, dernier));
    const std::string texte = TexteCalendrierVacancesEssai();
    ASSERT_FALSE(texte.empty());
    Source = [texte](std::int32_t annee, std::uint8_t zone) {
      return LireVacancesScolairesTexte(texte, "vacances.xml", annee, zone);
    };
    InstallerChangementDatesAnnee(contexte, 0, this);
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t boutons,
                                                        const std::string&) {
      Messages.push_back(texte);
      if (Reponses.empty()) return (boutons & 2) != 0 ? 7 : 1;
      const std::int32_t r = Reponses.front();
      Reponses.pop_front();
      return r;
    };
  }
  void Liberer() {
    InstallerChangementDatesAnnee(contexte, 0, nullptr);
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }

  bool EcrireDates(double premier, double dernier) {
    for (const auto& [genre, date] : {std::pair{0, premier}, std::pair{1, dernier}}) {
      TPossede<TOrdreParametre> o(CreerOrdreParametre(&contexte, "TOrdreModifierParametreTDateTime"));
      if (o.get() == nullptr) return false;
      o->SetDateHeure(1, date);
      o->SetEntier(2, genre);
      if (TResultat* r = o->Executer()) {
        ADD_FAILURE() << r->Message();
        return false;
      }
    }
    return true;
  }
  bool ChangerDatesAnnee(double ancienDebut, double ancienFin, double nouveauDebut, double nouveauFin) override {
    Appels.push_back({ancienDebut, ancienFin, nouveauDebut, nouveauFin});
    if (RefuserDates) return false;
    // A refusal after the dates were written (a later step of the rules).
    return EcrireDates(nouveauDebut, nouveauFin) && !RefuserApresEcriture;
  }

  // The academy of the main establishment written through the establishment's own model order.
  void DefinirAcademie(const std::string& nom) {
    TypeEtablissement e;
    ASSERT_TRUE(TEtablissement::Lire(base, TEtablissement::NumeroPrincipal(base), e));
    EcrireTexteCourt(&e.Academie, 30, nom);
    ASSERT_TRUE(TEtablissement::ModifierSurModele(base, TEtablissement::NumeroPrincipal(base), e));
  }
  TGrilleSemaine Grille() { return GrilleCourante(contexte); }
  static double Jour(int a, int m, int j) { return platform::EncoderDate(a, m, j); }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  TSourceVacancesScolaires Source;
  std::vector<TAppelDates> Appels;
  bool RefuserDates = false, RefuserApresEcriture = false;
  std::vector<std::string> Messages;
  std::deque<std::int32_t> Reponses;
};

}  // namespace brevanor::essai
