#pragma once
// The teacher services of a base faked: civilities and statuses by number with their texts
// (the default ones given, optionally made only when asked to create them), the base's
// default service quota, the computed values given per teacher and the usage walks answering
// "none" unless told otherwise; every call to the computation counted.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/courses/Professeurs.h"
#include "model/orders/TableGenre.h"

namespace brevanor::test {

class TFauxServicesProfesseurs : public IServicesProfesseurs {
 public:
  std::map<std::uint32_t, std::string> Civilites;  // number -> label
  std::uint32_t CiviliteDefaut = 0;                // the one with an empty label
  // The default civility exists only once the default articles were asked for.
  bool CiviliteDefautACreer = false;
  std::uint32_t StatutDefaut = 0, StatutProvisoire = 0;
  std::map<std::uint32_t, std::string> Statuts;
  double Quotite = 0;
  std::map<std::uint32_t, TValeursCalculeesProfesseur> Valeurs;
  std::set<std::pair<std::uint32_t, std::uint32_t>> Usages;  // (bit, teacher)
  std::uint32_t Calculs = 0;
  // The GEP teacher links asked for (GEP ident, teacher, individual number); refused when set.
  std::vector<std::tuple<std::uint32_t, std::uint32_t, std::string>> LiensGEP;
  bool LienGEPRefuse = false;

  std::uint32_t CiviliteParDefaut(bool creer) override {
    if (CiviliteDefautACreer && creer) CiviliteDefautACreer = false;
    return CiviliteDefautACreer ? 0 : CiviliteDefaut;
  }
  std::uint32_t StatutDefinitifParDefaut(bool) override { return StatutDefaut; }
  std::uint32_t StatutProvisoireParDefaut(bool) override { return StatutProvisoire; }
  std::string LibelleCivilite(std::uint32_t civilite) override {
    const auto it = Civilites.find(civilite);
    return it != Civilites.end() ? it->second : std::string();
  }
  std::string TexteStatut(std::uint32_t statut) override {
    const auto it = Statuts.find(statut);
    return it != Statuts.end() ? it->second : std::string();
  }
  std::string TexteEtablissementVS(std::uint32_t) override { return {}; }
  double QuotiteServiceParDefaut() override { return Quotite; }
  bool CalculerValeurs(std::uint32_t professeur, TValeursCalculeesProfesseur& valeurs) override {
    ++Calculs;
    const auto it = Valeurs.find(professeur);
    if (it == Valeurs.end()) return false;
    valeurs = it->second;
    return true;
  }
  bool LierProfesseurGEP(std::uint32_t identGEP, std::uint32_t professeur, std::string_view numero) override {
    LiensGEP.emplace_back(identGEP, professeur, std::string(numero));
    return !LienGEPRefuse;
  }
  bool EstUtilisePar(std::uint32_t bit, std::uint32_t professeur) override {
    return Usages.count({bit, professeur}) != 0;
  }
};

}  // namespace brevanor::test

namespace brevanor::test {

// A teacher of a name of its own ("t1", "t2"...) created straight in the base's table, the
// defaults of a new teacher otherwise; its number.
inline std::uint32_t AjouterProfesseurDans(TNetBase* base) {
  TypeProfesseur p;
  TAccesProfesseurs::InitialiserArticle(base, p);
  for (std::uint32_t i = 1;; ++i) {
    const std::string nom = "t" + std::to_string(i);
    if (TAccesProfesseurs::ChercherNomPrenom(base, nom, "")) continue;
    EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, nom);
    break;
  }
  std::uint32_t n = 0;
  TResultat* r = TAccesProfesseurs::Table(base)->Creer(&p, n);
  EXPECT_EQ(r, nullptr);
  Liberer(r);
  return n;
}

}  // namespace brevanor::test
