#pragma once
// A base of GEP references with the civilities' stand-in (the empty civility and "Mme"), the
// empty regimes, and helpers that make GEP guardians, GEP guardians-of-a-student records, GEP
// students, GEP groups and GEP subjects.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "core/services/Qo.h"
#include "model/OutilsPersonnes.h"
#include "model/OutilsReferencesGEP.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/MatieresGEP.h"
#include "model/administration/RelationsElevesGEP.h"
#include "model/administration/ResponsablesElevesGEP.h"
#include "model/administration/ResponsablesGEP.h"
#include "model/people/Pays.h"
#include "model/reference/ElevesGEP.h"
#include "model/reference/Etablissements.h"
#include "model/reference/classparts/GroupesGEP.h"

namespace brevanor::test {

class BaseResponsablesGEP : public BaseReferencesGEP {
 protected:
  void SetUp() override {
    EnregistrerGenresPersonnesEssai();
    BaseReferencesGEP::SetUp();
    Preparer();
  }
  // What a base opened again in another version needs: the civilities and empty regimes.
  void Preparer() {
    vide = Civilite("");
    madame = Civilite("Mme");
    RegimesVides(regimeVide, sortieVide);
  }
  // The civility of that label: the base's own when it has one (a new base has the defaults).
  std::uint32_t Civilite(std::string_view libelle) {
    if (ChercherCiviliteParLibelle(base, libelle)) return TypeQo::ArticleCourant(TableCivilite(base)->Curseur());
    TypeCivilite c;
    EcrireTexteCourt(&c.Libelle, 5, libelle);
    return Ajouter(GenreCivilite, &c);
  }
  // A record of a labelled list (a profession, a situation, a kinship) made by its order.
  std::uint32_t Libelle(const TGenreTable& genre, std::string_view libelle) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TListeLibellee::Creer(genre, base, libelle, &r)) << Codes(r);
    Liberer(r);
    return TypeQo::ArticleCourant(TListeLibellee::Table(genre, base)->Curseur());
  }
  TypeResponsableGEP ModeleResponsable(std::string_view nom, std::string_view prenoms = "Anne",
                                       std::string_view adresse = "1 rue A") {
    TypeResponsableGEP m = TResponsableGEP::InitialiserArticle(base);
    EcrireTexteCourt(&m.Nom, LargeurNomResponsableGEP, nom);
    EcrireTexteCourt(&m.Prenoms, LargeurPrenomsResponsableGEP, prenoms);
    EcrireTexteCourt(&m.Adresse1, LargeurAdresseResponsableGEP, adresse);
    m.Civilite = madame;
    return m;
  }
  // A GEP guardian made by its creation order (the test fails when refused).
  std::uint32_t Responsable(const TypeResponsableGEP& m) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TResponsableGEP::CreerSurModele(base, m, &r)) << Codes(r);
    Liberer(r);
    return TypeQo::ArticleCourant(TResponsableGEP::Table(base)->Curseur());
  }
  std::uint32_t Responsable(std::string_view nom) { return Responsable(ModeleResponsable(nom)); }
  std::uint32_t Responsables(std::uint32_t numero, std::uint32_t premier = 0, std::uint32_t second = 0) {
    TypeResponsablesEleveGEP m;
    m.NumeroEREGEP = numero;
    m.ResponsableGEP1 = premier;
    m.ResponsableGEP2 = second;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TResponsablesEleveGEP::CreerSurModele(base, m, &r)) << Codes(r);
    Liberer(r);
    return TypeQo::ArticleCourant(TResponsablesEleveGEP::Table(base)->Curseur());
  }
  TypeResponsablesEleveGEP LuResponsables(std::uint32_t n) {
    TypeResponsablesEleveGEP a;
    EXPECT_TRUE(TResponsablesEleveGEP::LireArticle(base, n, a)) << n;
    return a;
  }
  std::uint32_t EleveGEP(std::string_view nom, std::uint32_t responsables = 0) {
    TypeEleveGEP e = TEleveGEP::InitialiserArticle(base);
    EcrireTexteCourt(&e.Nom, LargeurNomEleveGEP, nom);
    e.ResponsablesEleveGEP = responsables;
    return Ajouter(GenreEleveGEP, &e);
  }
  TypeEleveGEP LuEleveGEP(std::uint32_t n) {
    TypeEleveGEP e;
    EXPECT_TRUE(TEleveGEP::LireArticle(base, n, e)) << n;
    return e;
  }
  std::uint32_t GroupeGEP(std::string_view nom) {
    TypeGroupeGEP g;
    EcrireTexteCourt(&g.Nom, 16, nom);
    g.Etablissement = TEtablissement::NumeroPrincipal(base);
    return Ajouter(GenreGroupeGEP, &g);
  }
  std::uint32_t MatiereGEP(std::string_view code) {
    TypeMatiereGEP m = TMatiereGEP::InitialiserArticle(base);
    EcrireTexteCourt(&m.Code, LargeurCodeMatiereGEP, code);
    EcrireTexteCourt(&m.Matricule, LargeurMatriculeMatiereGEP, code);
    return Ajouter(GenreMatiereGEP, &m);
  }
  // The codes of a procedure's answer ({0, 0, 0} on success), the result freed.
  static TTroisCodes Reponse(bool reussi, TResultatParCode* r) {
    const TTroisCodes c = reussi ? TTroisCodes{} : Codes(r);
    Liberer(r);
    return c;
  }

  std::uint32_t vide = 0, madame = 0, regimeVide = 0, sortieVide = 0;
};

}  // namespace brevanor::test
