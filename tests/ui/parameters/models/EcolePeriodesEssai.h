#pragma once
// The period rules' and boundaries' tests: a school built through the product's orders with a
// school year from Monday 2 September 2024 to Friday 27 June 2025, its calendars made through
// the calendar, relation and period orders, the page's rules on it, the messages of the data
// layers recorded and answered from a script, and the waiting windows counted.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Calendriers.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "platform/Dates.h"
#include "ui/parameters/models/BornesPeriodes.h"
#include "ui/parameters/models/ReglesPeriodes.h"

namespace brevanor::essai {

// A period as the tests compare it: name, first week, last week.
using TPeriodeVue = std::tuple<std::string, std::int32_t, std::int32_t>;

class EcolePeriodesEssai : public ::testing::Test {
 protected:
  void Construire(std::uint32_t cours = 0) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-periodes-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(cours, 2, 2, 2, 2), ecole)) << ecole.Erreur;
    for (const auto& [genre, date] : {std::pair{0, platform::EncoderDate(2024, 9, 2)},
                                      std::pair{1, platform::EncoderDate(2025, 6, 27)}}) {
      TPossede<TOrdreParametre> o(CreerOrdreParametre(&contexte, "TOrdreModifierParametreTDateTime"));
      ASSERT_NE(o.get(), nullptr);
      o->SetDateHeure(1, date);
      o->SetEntier(2, genre);
      TResultat* r = o->Executer();
      ASSERT_EQ(r, nullptr) << r->Message();
    }
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t boutons,
                                                        const std::string& titre) {
      Messages.push_back(titre.empty() ? texte : titre + " | " + texte);
      if (Reponses.empty()) return (boutons & 2) != 0 ? 7 : 1;
      const std::int32_t r = Reponses.front();
      Reponses.pop_front();
      return r;
    };
    DialoguesDonnees(contexte).ExecuterAvecPatience = [this](const std::string& titre,
                                                             const std::function<void()>& travail) {
      Patiences.push_back(titre);
      travail();
    };
  }
  void TearDown() override {
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    DialoguesDonnees(contexte).ExecuterAvecPatience = nullptr;
    std::error_code e;
    if (!Dossier.empty()) std::filesystem::remove_all(Dossier, e);
  }

  // A calendar of that rank and model through the product's orders, with its yearly relations
  // and, for a trimester or semester calendar, its default periods.
  std::uint32_t Calendrier(std::uint32_t rang, std::uint8_t modele, const std::string& nom) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerCalendrier(base, nom, modele, rang, 0, &r)) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    const std::uint32_t c = TCalendrier::NumeroDeRang(base, rang);
    r = nullptr;
    EXPECT_TRUE(CreerRelationsAlternancesAnnuellesCalendrier(base, c, &r)) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    if (modele != MC_Personnalise) {
      r = nullptr;
      EXPECT_TRUE(CreerPeriodesPourCalendrier(base, modele, c, &r)) << (r != nullptr ? r->Message() : "");
      Liberer(r);
    }
    return c;
  }

  // The periods of calendar C but the whole year: (name, first week, last week), by first week.
  std::vector<TPeriodeVue> Periodes(std::uint32_t c) {
    std::vector<TPeriodeVue> vues;
    for (const std::uint32_t p : TPeriode::PeriodesDuCalendrier(base, c, true)) {
      if (p == TPeriode::NumeroAnneeComplete(base)) continue;
      const TypeDomaineHebdomadaire d = TPeriode::GetDomaine(base, p);
      vues.emplace_back(TPeriode::GetNom(base, p), TMethodesDomaine::PremiereSemaine(d),
                        TMethodesDomaine::DerniereSemaine(d));
    }
    std::sort(vues.begin(), vues.end(), [](const auto& a, const auto& b) { return std::get<1>(a) < std::get<1>(b); });
    return vues;
  }
  // The period of that name in calendar C; 0 when none.
  std::uint32_t Periode(std::uint32_t c, const std::string& nom) {
    for (const std::uint32_t p : TPeriode::PeriodesDuCalendrier(base, c, true))
      if (TPeriode::GetNom(base, p) == nom) return p;
    return 0;
  }
  // Some period name of the base begins with "_".
  bool NomTemporaire() {
    for (const auto& [n, p] : TPeriode::Periodes(base, 3))
      if (LireTexteCourt(&p.Libelle).starts_with("_")) return true;
    return false;
  }
  // The display positions of the rows of period P in the rank's list (rebuilt first).
  std::vector<std::int32_t> Positions(std::int32_t rang, std::uint32_t p) {
    regles.ConstruireListePeriodesCalendrier(rang);
    std::vector<std::int32_t> positions;
    const auto lignes = regles.LignesAffichees(rang);
    for (std::size_t i = 0; i < lignes.size(); ++i)
      if (lignes[i]->Periode == p) positions.push_back(static_cast<std::int32_t>(i + 1));
    return positions;
  }
  static TypeDomaineHebdomadaire Semaines(std::int32_t premiere, std::int32_t derniere) {
    return TypeDomaineHebdomadaire::Intervalle(premiere, derniere);
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  std::vector<std::string> Messages;
  std::deque<std::int32_t> Reponses;
  std::vector<std::string> Patiences;
  IPagePeriodes page;
  TReglesPeriodes regles{contexte, page};
  TBornesPeriodes bornes{regles};
};

}  // namespace brevanor::essai
