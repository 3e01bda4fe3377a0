/*
 * Gives a test class a throwaway school on disk and short calls to fill and read it. Construire
 * runs first, since it sets the base and school the other helpers work on; Detruire ends the test.
 * In between, the helpers issue orders on that base and find the record concerned through its
 * table's current number, while message boxes are recorded instead of shown.
 */
#pragma once
// The AHE editor's tests' school: two teachers built through the product's orders, the AHE each
// test adds, a base marked as built from STSWEB on demand, and the message boxes answered by a
// script.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/objects/Classe.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/administration/HeuresAHE.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Etablissements.h"
#include "model/timetable/relations/ServicesRemplacement.h"

namespace brevanor::essai {

// The fields are filled by position, so their order must match the braces in Construire's handler,
// which receives the title last but stores it second.
struct TMessageAHEEssai {
  std::string Texte, Titre;
  std::uint8_t Genre = 0, Boutons = 0;
};

class EcoleHeuresAHE {
 public:
  void Construire() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep tests run in parallel from sharing a folder.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-heuresahe-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(0, 1, 2, 1, 1), ecole)) << ecole.Erreur;
    // The handler reads Reponse at each call, so a test may change the answer between two
    // questions.
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t genre,
                                                        std::uint8_t boutons, const std::string& titre) {
      Messages.push_back({texte, titre, genre, boutons});
      return Reponse;
    };
  }
  void Detruire() {
    // The handler holds this object's address, so it is removed before the object goes.
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    // With an error code, a failed removal does not throw during teardown.
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  std::uint32_t AHE(const std::string& code, const std::string& libelle, std::uint8_t genre = 0,
                    bool depuisGEP = false) {
    TypeAHE a;
    EcrireTexteCourt(&a.Code, 4, code);
    EcrireTexteCourt(&a.Libelle, 10, libelle);
    EcrireTexteCourt(&a.LibelleLong, 40, libelle + " long");
    a.Genre = genre;
    a.DepuisGEP = depuisGEP ? 1 : 0;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TAHE::CreerSurModele(base, a, &r)) << libelle;
    Liberer(r);
    // The creation leaves the new AHE current; read its number before another order moves it.
    return NumeroCourantTable(TAHE::Table(base));
  }
  void Heures(std::uint32_t professeur, std::uint32_t ahe, double heures) {
    TResultatParCode* r = nullptr;
    // Durations are stored as fractions of a day: 3 hours become 0.125, which HeuresDe multiplies
    // back by 24.
    EXPECT_TRUE(TRelationProfAHE::Creer(base, professeur, ahe, heures / 24.0, &r));
    Liberer(r);
  }
  // The teacher's hours of the AHE; -1 when he holds none.
  double HeuresDe(std::uint32_t professeur, std::uint32_t ahe) {
    TypeRelationProfAHE r;
    // The search must come first, as it sets the current record that is then read. It takes the
    // AHE before the teacher, the reverse of Creer.
    if (!TRelationProfAHE::Chercher(base, ahe, professeur) ||
        !TRelationProfAHE::LireArticle(base, NumeroCourantTable(TRelationProfAHE::Table(base)), r))
      return -1;
    return r.DureeAHE * 24.0;
  }
  // The main establishment marked as built from STSWEB.
  void BaseSTS() {
    TResultatParCode* r = nullptr;
    if (TEtablissement::NumeroPrincipal(base) == 0) {
      EXPECT_TRUE(TEtablissement::CreerParDefaut(base, &r));
      Liberer(r);
      r = nullptr;
    }
    const std::uint32_t principal = TEtablissement::NumeroPrincipal(base);
    TypeEtablissement e;
    // The whole record is read and one field changed, so the others are written back as they were.
    ASSERT_TRUE(TEtablissement::Lire(base, principal, e));
    e.OrigineConstruction = OrigineSTSWEB;
    EXPECT_TRUE(TEtablissement::ModifierSurModele(base, principal, e, &r))
        << (r != nullptr ? r->Message() : std::string());
    Liberer(r);
    ASSERT_EQ(TEtablissement::GetOrigineConstruction(base), OrigineSTSWEB);
  }
  std::string Dernier() const { return Messages.empty() ? std::string() : Messages.back().Texte; }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  std::vector<TMessageAHEEssai> Messages;
  std::int32_t Reponse = 6;  // Yes to every question
};

}  // namespace brevanor::essai
