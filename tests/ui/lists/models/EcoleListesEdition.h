/*
 * Gives a test fixture a throwaway school base in a folder of its own, and helpers that fill it.
 * Construire must run first, since the helpers work on the base and the teacher it sets up;
 * Detruire ends the test by unhooking the message script and deleting the folder. Each helper runs
 * an order, frees its result, then reads the new article's number from the table's current
 * position. Questions asked meanwhile land in Messages and get the answer held in Reponse.
 */
#pragma once
// The reference-list editor's tests' school, built through the product's orders (one subject,
// teacher, class and room), with the towns, countries, guardians and teachers' information each
// test adds through their procedures, and the message boxes answered by a script.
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
#include "model/administration/ResponsablesEleve.h"
#include "model/administration/Villes.h"
#include "model/courses/Eleves.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/InfosProfesseurs.h"
#include "model/people/Pays.h"
#include "model/people/Responsables.h"
#include "model/timetable/relations/ServicesRemplacement.h"

namespace brevanor::essai {

struct TMessageListeEssai {
  // The order of the fields matters: the message script fills this by position, with the title
  // second, although the callback receives it last.
  std::string Texte, Titre;
  std::uint8_t Genre = 0, Boutons = 0;
};

class EcoleListesEdition {
 public:
  void Construire() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process number and the test name keep tests that run at the same time out of each
    // other's folder.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-listesedition-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    // A failure here leaves Construire at once, before the message script is installed; GoogleTest
    // then skips the test body but still runs TearDown.
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(0, 1, 1, 1, 1), ecole)) << ecole.Erreur;
    // Reponse is read at each call, so a test can set 7 (No) for one question and 6 for the next.
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t genre,
                                                        std::uint8_t boutons, const std::string& titre) {
      Messages.push_back({texte, titre, genre, boutons});
      return Reponse;
    };
  }
  void Detruire() {
    // The script captures this object, so it must not stay in the context once the test is over.
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    std::error_code ec;
    // With an error code, a folder that can't be removed doesn't throw or fail the test.
    std::filesystem::remove_all(Dossier, ec);
  }
  std::uint32_t Ville(const std::string& nom, const std::string& departement = {}) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerVille(base, nom, departement, &r)) << nom;
    Liberer(r);
    // Read this before another order moves the table's current article. A refused creation fails
    // the test without stopping it, so a number is returned even then.
    return NumeroCourantTable(TVille::Table(base));
  }
  std::uint32_t UnPays(const std::string& nom, const std::string& nationalite, const std::string& code = {}) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerPays(base, nom, nationalite, code, &r)) << nom;
    Liberer(r);
    return NumeroCourantTable(TPays::Table(base));
  }
  // The teacher's information naming a town, a country and a staff function (0: none).
  void InfosProfesseur(std::uint32_t ville, std::uint32_t pays, std::uint32_t fonction) {
    TResultatParCode* r = nullptr;
    const std::uint32_t professeur = ecole.Professeurs.at(0);
    EXPECT_TRUE(CreerInfosProfesseur(base, professeur, &r)) << (r != nullptr ? r->Message() : std::string());
    Liberer(r);
    // Cleared so that the second order's failure text can't read the result just freed.
    r = nullptr;
    TypeInfosProfesseur i;
    // The whole article is read back first, so that only three fields change and the rest keep
    // what the creation gave them.
    ASSERT_TRUE(TInfosProfesseur::LireArticle(base, NumeroCourantTable(TableDuGenre(base, "INFOSPROFESSEUR")), i));
    i.Ville = ville;
    i.Pays = pays;
    i.FonctionProf = fonction;
    EXPECT_TRUE(ModifierInfosProfesseurSurModele(base, i, &r)) << (r != nullptr ? r->Message() : std::string());
    Liberer(r);
  }
  std::uint32_t Responsable(const std::string& nom, std::uint32_t ville, std::uint32_t pays) {
    // The first civility in index order is used, or 0 when the table is empty.
    const std::vector<std::uint32_t> civilites = NumerosSelonIndex(TableDuGenre(base, "CIVILITE"), 3);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerResponsable(base, nom, "", "", civilites.empty() ? 0 : civilites.front(), &r))
        << (r != nullptr ? r->Message() : std::string());
    Liberer(r);
    r = nullptr;
    // Kept before the modification, so the returned number doesn't depend on where that order
    // leaves the table.
    const std::uint32_t n = NumeroCourantTable(TableDuGenre(base, "RESPONSABLE"));
    TypeResponsable g;
    EXPECT_TRUE(TAccesResponsables::LireArticle(base, n, g));
    g.Ville = ville;
    g.Pays = pays;
    EXPECT_TRUE(ModifierResponsableSurModele(base, g, &r)) << (r != nullptr ? r->Message() : std::string());
    Liberer(r);
    return n;
  }

  // A student living in that town (0: none).
  std::uint32_t Eleve(const std::string& nom, std::uint32_t ville) {
    TypeEleve e = TEleve::Vierge(base);
    EcrireTexteCourt(&e.Nom, 25, nom);
    e.Ville = ville;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(base, e, &r)) << (r != nullptr ? r->Message() : std::string());
    Liberer(r);
    return NumeroCourantTable(TEleve::Table(base));
  }
  // The guardians of a student, the first one by that kinship.
  void ResponsablesEleve(std::uint32_t eleve, std::uint32_t responsable, std::uint32_t lien) {
    TypeResponsablesEleve re;
    re.Eleve = eleve;
    re.Responsable1 = responsable;
    re.LienParente1 = lien;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerResponsablesEleveSurModele(base, re, &r)) << (r != nullptr ? r->Message() : std::string());
    Liberer(r);
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  std::vector<TMessageListeEssai> Messages;
  std::int32_t Reponse = 6;  // Yes to every question
};

}  // namespace brevanor::essai
