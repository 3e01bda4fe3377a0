#pragma once
// The base the daily lists' tests share: a week of ten one-hour steps a day, Monday to Friday
// worked, the places' hours "8h00" onwards, the default absence reasons (illness and outing
// found), a Tuesday course and an absence made through the orders.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/OutilsGrille.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRelations.h"
#include "model/absences/Absences.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/OutilDuree.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/Reglages.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"

namespace brevanor::test {

class BaseQuotidienneEssai : public BaseRelationsEssai {
 protected:
  static constexpr std::uint32_t S = 10;
  static constexpr double Debut = 45537;  // the first Monday of the year
  // Year place of step P of day J (0 Monday) of week W.
  static constexpr std::uint32_t Y(std::int32_t w, std::uint32_t jour, std::uint32_t pas) {
    return static_cast<std::uint32_t>(w - 1) * 7 * S + jour * S + pas;
  }
  static TypeDomaineHebdomadaire Semaine(std::int32_t w) {
    TypeDomaineHebdomadaire d;
    d.Inclure(w);
    return d;
  }
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    grille.Valeur = GrilleEssai(60, S, {0, 1, 2, 3, 4}, 2, Debut, Debut + 52 * 7);
    ServicesParametres(contexte, 0).Grille = &grille;
    if (TypeInfosBase* infos = InfosBases(contexte, 0)) {
      infos->PasParJour = S;
      for (std::uint32_t bord = 0; bord < 2; ++bord) {
        infos->LibellesHoraires[bord].resize(S + 1);
        for (std::uint32_t pas = 0; pas <= S; ++pas)
          SetTexteHeureTable(infos->LibellesHoraires, bord, pas, std::to_string(8 + pas + bord) + "h00");
      }
    }
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, &r)) << Codes(r);
    for (std::uint32_t n : NumerosSelonIndex(TableMotifAbsence(base), 0)) {
      TypeMotifAbsence m;
      if (LireMotifAbsence(base, n, m) && m.GenreDefaut == 1) maladie = n;
      if (LireMotifAbsence(base, n, m) && m.GenreDefaut == 11) sortie = n;
    }
  }
  void TearDown() override {
    ServicesParametres(contexte, 0).Grille = nullptr;
    BaseRelationsEssai::TearDown();
  }
  // An absence through the orders, the courses it hits cancelled when asked.
  std::uint32_t Absence(std::uint8_t genre, std::uint32_t ressource, std::uint32_t motif, std::uint32_t debut,
                        std::uint32_t fin, bool annuler = false) {
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    EXPECT_TRUE(CreerAbsence(base, genre, ressource, motif, debut, fin, annuler, &r, 0, &n)) << Codes(r);
    return n;
  }
  // A course of two steps at the place (Tuesday 8:00 by default) with the resources.
  std::uint32_t Cours(std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources, std::uint32_t place = S,
                      std::uint8_t etat = EC_Pose) {
    TypeCours m = Modele(place, 2);
    m.Etat = etat;
    const std::uint32_t c = CreerCours(m);
    for (const auto& [g, n] : ressources) AjouterRelation(c, g, n);
    return c;
  }
  // A replacement of the course on week W at the place for the duration with the resources.
  std::uint32_t Substitut(std::uint32_t cours, std::int32_t w, std::uint32_t place, std::uint32_t duree,
                          std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources) {
    TypeCours m = Modele(place, duree);
    m.StatutCours = SC_Remplacement;
    m.DomaineCours = m.DomainePotentiel = Semaine(w);
    const std::uint32_t s = CreerCours(m);
    for (const auto& [g, n] : ressources) AjouterRelation(s, g, n, Semaine(w));
    EXPECT_EQ(CreerRelationCoursSubstitut(base, cours, s, Semaine(w)), nullptr);
    return s;
  }
  // N steps as a duration, in days.
  double Pas(double n) { return TOutilDuree::PasVersDuree(contexte, n).Valeur(); }

  TGrilleFixe grille;
  std::uint32_t maladie = 0, sortie = 0;
};

}  // namespace brevanor::test
