#pragma once
// The standard grid's school, built through the product's orders (two teachers, two classes,
// one room), saved with its work session closed and every later change journaled at once; the records of the empty
// teacher's availabilities and the base file's bytes read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/OutilsHorairesEssai.h"
#include "model/courses/Ressources.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EditionDisponibilites.h"
#include "netbase/ControleBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"

namespace brevanor::essai {

// (kind, first place, last place, whole weeks of the grid)
using TDispoStandard = std::tuple<int, std::uint32_t, std::uint32_t, bool>;

class EcoleGrilleStandard {
 public:
  void ConstruireEcole() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-grille-standard-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(0, 2, 2, 2, 1), ecole)) << ecole.Erreur;
    DefinirHorairesParPasEssai(base);
    // Saved, then every change journaled at once into the file.
    TResultat* r = base->EcrireFichiers(nullptr);
    ASSERT_EQ(r, nullptr);
    base->Controle()->SetEcritureImmediate(true);
    base->Session()->Fermer();
  }
  void DetruireEcole() {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  std::string OctetsFichier() const {
    std::ifstream f(Dossier / "ecole.ZOK", std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // The empty record's availabilities of the resource kind, sorted.
  std::vector<TDispoStandard> Dispos(std::uint8_t genreRessource, const TypeDomaineHebdomadaire& semaines) {
    std::vector<TDispoStandard> v;
    const std::uint8_t ga = GenreArticleDeGenre(genreRessource);
    TNetGenre* table = TableDisponibilite(base);
    for (std::uint32_t n :
         DisponibilitesDeArticle(base, ga, NumeroRessourceVide(base, genreRessource), TypeDomaineHebdomadaire::Intervalle(0, 55))) {
      TypeDisponibilite d;
      if (!TypeQo::LireArticle(table->Curseur(), n, &d)) continue;
      v.emplace_back(d.GenreDisponibilite, d.PlaceDebut, d.PlaceFin, (semaines - d.DomaineDisponibilite).EstVide());
    }
    std::sort(v.begin(), v.end());
    return v;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
};

}  // namespace brevanor::essai
