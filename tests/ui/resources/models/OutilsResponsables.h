#pragma once
// A school built through the product's orders with civilities and guardians made by their
// orders, for the guardian lists' tests.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/services/Qo.h"
#include "model/administration/Civilites.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/Responsables.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/resources/models/ListeResponsables.h"

namespace brevanor::test {

// The genre's selection and kept list selection, set by the tests.
class TFaussesSourcesResponsables : public ISourcesListeResponsables {
 public:
  std::vector<std::uint32_t> Choisis, Liste;
  std::vector<std::uint32_t> Selection() override { return Choisis; }
  std::vector<std::uint32_t> SelectionListe() override { return Liste; }
};

class BaseResponsablesEssai : public BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    ASSERT_NE(TAccesResponsables::Table(Base), nullptr);
    madame = Civilite("Mme");
    monsieur = Civilite("M.");
  }
  // The civility of that label: the base's own, else made by its order.
  std::uint32_t Civilite(std::string_view libelle) {
    if (!ChercherCiviliteParLibelle(Base, libelle)) {
      TypeCivilite c;
      EcrireTexteCourt(&c.Libelle, 5, libelle);
      TResultatParCode* r = nullptr;
      EXPECT_TRUE(CreerCiviliteSurModele(Base, c, &r));
      Liberer(r);
      EXPECT_TRUE(ChercherCiviliteParLibelle(Base, libelle));
    }
    return TypeQo::ArticleCourant(TableCivilite(Base)->Curseur());
  }
  // A guardian made by its order; its number (the test fails when refused).
  std::uint32_t Responsable(std::string_view nom, std::string_view prenoms, std::string_view adresse = "1 rue",
                            std::uint32_t civilite = 0) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerResponsable(Base, nom, prenoms, adresse, civilite != 0 ? civilite : madame, &r)) << nom;
    Liberer(r);
    return TypeQo::ArticleCourant(TAccesResponsables::Table(Base)->Curseur());
  }
  std::string Nom(std::uint32_t responsable) {
    TypeResponsable a;
    TAccesResponsables::LireArticle(Base, responsable, a);
    return LireTexteCourt(&a.Nom);
  }
  std::uint32_t madame = 0, monsieur = 0;
};

}  // namespace brevanor::test
