#pragma once
// A test on base 0 of its own context: a product base created as a new school in a temporary
// folder, the engine installed on it; the school itself is built by each test through the
// product's orders (`ecole` holds what was built).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCours.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::essai {

// Every teacher, class, part, room and room group of a school, as the engine names their kinds.
inline std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesMoteur(const TEcoleConstruite& ecole) {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> r;
  for (const std::uint32_t n : ecole.Professeurs) r.emplace_back(GenreMoteurProfesseur, n);
  for (const std::uint32_t n : ecole.Classes) r.emplace_back(GenreMoteurClasse, n);
  for (const std::uint32_t n : ecole.Parties) r.emplace_back(GenreMoteurPartie, n);
  for (const std::uint32_t n : ecole.Salles) r.emplace_back(GenreMoteurSalle, n);
  for (const std::uint32_t n : ecole.GroupesDeSalles) r.emplace_back(GenreMoteurSalle, n);
  return r;
}

class TMoteurSurBaseEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    base = OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "ecole.ZOK");
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  }
  void TearDown() override { LibererMoteurBase(contexte, 0); }

  // The base's record table of that name.
  void* Table(const char* nom) const { return *base->CelluleTable(nom); }
  // A record of a table read, changed and written back.
  template <class T, class F>
  void Reecrire(void* table, std::uint32_t numero, F&& changer) {
    T article;
    ASSERT_TRUE(TypeQo::LireArticle(table, numero, &article)) << numero;
    changer(article);
    ASSERT_TRUE(TypeQo::Modifier(table, numero, &article)) << numero;
  }
  template <class T, class F>
  void Reecrire(const char* table, std::uint32_t numero, F&& changer) {
    Reecrire<T>(Table(table), numero, std::forward<F>(changer));
  }

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
};

// The same on the small school with a quarter of its courses fathers of children.
class TPetiteEcoleAvecPeresEssai : public TMoteurSurBaseEssai {
 protected:
  void SetUp() override {
    TMoteurSurBaseEssai::SetUp();
    if (HasFatalFailure()) return;
    TDescriptionEcole d = DescriptionPetiteEcole();
    d.PourcentPeres = 25;
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
  }

  void* Cours() const { return Table(GenreCours.Nom); }
  void* Relations() const { return Table(GenreRelationCoursRessource.Nom); }
  // Every number up to a few past the highest record, 0 and numbers beyond the kept readings'
  // reach.
  static std::vector<std::uint32_t> NumerosLus(void* table) {
    const std::uint32_t n = TypeQo::NombreArticles(table);
    const std::uint32_t haut = n == 0 ? 0 : TypeQo::ArticleALaPosition(table, n, 0);
    std::vector<std::uint32_t> lus;
    for (std::uint32_t k = 0; k <= haut + 3; ++k) lus.push_back(k);
    for (const std::uint32_t k : {1u << 22, (1u << 22) + 1}) lus.push_back(k);
    return lus;
  }

  // A course as a plain reading of its record gives it, all zero for a missing one.
  TCoursMoteur CoursDuRecord(std::uint32_t numero) const {
    TypeCours c;
    if (numero == 0 || !TypeQo::LireArticle(Cours(), numero, &c)) return {};
    TCoursMoteur m;
    m.Numero = numero;
    m.Etat = c.Etat;
    m.Periode = c.Periode;
    m.Parente = c.Parente;
    m.StatutCours = c.StatutCours;
    m.Homogeneite = c.IndicateursContraintes;
    m.ChoixSemaine = c.ChoixSemaine;
    m.EstExtrait = c.EstExtrait != 0;
    m.DansDomaine = c.DansDomaine != 0;
    m.Place = c.Place;
    m.Duree = c.Duree;
    m.CoursPere = c.Parente == PC_CoursFils ? c.CoursPere : 0;
    m.Matiere = c.Matiere;
    m.Site = c.Site;
    m.Calendrier = c.Calendrier;
    m.DomaineCours = MotDe(c.DomaineCours);
    m.DomainePotentiel = MotDe(c.DomainePotentiel);
    return m;
  }
};

}  // namespace brevanor::essai
