#pragma once
// A product base with the MEF kinds and their services faked: MEFSTAT4 codes, the GEP
// students and GEP links that name a GEP MEF, what a MEF deletion detaches; levels of the
// level kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/GenresEssai.h"
#include "model/courses/Mef.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor::test {

// The services of the MEF kinds: the records of each group (number, GEP MEF named) and every
// detaching call (group, numbers, mode); a group may be made to refuse.
class TFauxServicesMEF : public IServicesMEF {
 public:
  bool ExisteMEFStat4(std::string_view code) override { return Stat4.count(std::string(code)) != 0; }
  std::vector<std::uint32_t> DependantsMEFGEP(DependanceMEFGEP groupe, std::uint32_t mefGEP) override {
    std::vector<std::uint32_t> numeros;
    for (const auto& [n, g] : Dependants[groupe])
      if (g == mefGEP) numeros.push_back(n);
    return numeros;
  }
  TResultat* DetacherMEFGEP(DependanceMEFGEP groupe, const std::vector<std::uint32_t>& numeros,
                            std::uint8_t mode) override {
    Appels.emplace_back(groupe, numeros, mode);
    if (Refus == static_cast<int>(groupe)) return Creer<TResultatParCode>(ModuleRefus, 4, numeros.front());
    if (mode == 1) return nullptr;
    auto& liste = Dependants[groupe];
    const bool lien = groupe == DependanceMEFGEP::RelationsDivision || groupe == DependanceMEFGEP::RelationsMatiere;
    for (std::uint32_t n : numeros)
      for (auto i = liste.begin(); i != liste.end();) {
        if (i->first != n) {
          ++i;
        } else if (lien) {
          i = liste.erase(i);
        } else {
          (i++)->second = NumeroMEFGEPVide();
        }
      }
    return nullptr;
  }
  TResultat* DetacherMEF(std::uint32_t mef, std::uint8_t mode) override {
    AppelsMEF.emplace_back(mef, mode);
    return RefuserMEF ? Creer<TResultatParCode>(ModuleRefus, 4, mef) : nullptr;
  }
  bool MEFAvecClasse(std::uint32_t mef) override { return AvecClasse.count(mef) != 0; }
  std::string DecrireMEFStat4(std::string_view code, std::int32_t retrait) override {
    return std::string(static_cast<std::size_t>(retrait), ' ') + "MEFSTAT4 " + std::string(code);
  }
  std::uint32_t EffectifParClasse() override { return Effectif; }
  std::string TexteNiveau(std::uint32_t niveau) override { return "Niveau " + std::to_string(niveau); }

  static constexpr std::uint32_t ModuleRefus = 977;
  std::set<std::string> Stat4;
  std::map<DependanceMEFGEP, std::vector<std::pair<std::uint32_t, std::uint32_t>>> Dependants;
  std::vector<std::tuple<DependanceMEFGEP, std::vector<std::uint32_t>, std::uint8_t>> Appels;
  std::vector<std::pair<std::uint32_t, std::uint8_t>> AppelsMEF;
  std::set<std::uint32_t> AvecClasse;
  int Refus = -1;  // the group that refuses (as a number); -1: none
  bool RefuserMEF = false;
  std::uint32_t Effectif = 30;
};

// A base of every kind with the faked services installed (base 0).
class BaseMefEssai : public BaseGenresEssai {
 protected:
  void SetUp() override {
    BaseGenresEssai::SetUp();
    InstallerServicesMEF(contexte, 0, &services);
  }
  void TearDown() override {
    InstallerServicesMEF(contexte, 0, nullptr);
    BaseGenresEssai::TearDown();
  }
  // A level labelled "N<valeur>".
  std::uint32_t Niveau(std::uint32_t valeur) {
    TypeNiveau n;
    EcrireTexteCourt(&n.Libelle, LongueurLibelleNiveau, "N" + std::to_string(valeur));
    return Ajouter(GenreNiveau, &n);
  }
  // A GEP MEF or a MEF of those codes, written straight; its number.
  std::uint32_t MEFGEP(std::string_view code, std::string_view code2 = "", std::string_view stat4 = "") {
    TypeMEFGEP g;
    EcrireTexteCourt(&g.Code, LongueurCodeMEF, code);
    EcrireTexteCourt(&g.Code2, LongueurCode2MEF, code2);
    EcrireTexteCourt(&g.CodeMEFStat4, LongueurCodeMEFStat4, stat4);
    return Ajouter(GenreMEFGEP, &g);
  }
  std::uint32_t MEF(std::string_view code, std::uint32_t mefGEP = 0, std::uint32_t niveau = 0) {
    TypeMEF m = TMEF::Vierge(base);
    EcrireTexteCourt(&m.Code, LongueurCodeMEF, code);
    EcrireTexteCourt(&m.LibelleLong, LongueurLibelleLongMEF, "Libelle " + std::string(code));
    m.MEFGEP = mefGEP;
    m.Niveau = niveau;
    return Ajouter(GenreMEF, &m);
  }
  TypeMEF LireMEF(std::uint32_t n) {
    TypeMEF m;
    EXPECT_TRUE(TMEF::LireArticle(base, n, m)) << n;
    return m;
  }
  // The code and element of a procedure's failure under its module; {0, 0} on success.
  static std::pair<std::uint32_t, std::uint32_t> Code(bool succes, TResultatParCode*& r, std::uint32_t module) {
    std::pair<std::uint32_t, std::uint32_t> c{0, 0};
    if (!succes) {
      EXPECT_NE(r, nullptr);
      if (r != nullptr) {
        EXPECT_EQ(r->GetCode(), module) << TexteResultat(r);
        c = {r->GetCodeSecondaire(), r->GetNumero()};
      }
    } else {
      EXPECT_EQ(r, nullptr) << TexteResultat(r);
    }
    Liberer(r);
    return c;
  }

  TFauxServicesMEF services;
};

}  // namespace brevanor::test
