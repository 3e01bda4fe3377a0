#pragma once
// Database and timetable orders read from outside bytes: a context whose current base (0)
// holds the table "DEUX" (three records) and a table of every declared kind, orders of this
// target's own over "DEUX" (a creation, a unit order, an array order, a timetable order
// with its refusals, course list and week set), and the walk of the class-name registry
// for every order class that can be made blank.
#include <cstdint>
#include <vector>

#include "../common/ArticleDeuxNombres.h"
#include "core/objects/ClassesEnregistrees.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/OrdreEmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"

namespace fuzz {

class TOrdreFuzzCreer : public brevanor::TOrdreDBReseauCreation {
  BV_CLASSE(TOrdreFuzzCreer)

 public:
  using TOrdreDBReseauCreation::TOrdreDBReseauCreation;
  brevanor::TResultat* Traiter() override { return nullptr; }
};

class TOrdreFuzzModifier : public brevanor::TOrdreDBReseauUnitaire {
  BV_CLASSE(TOrdreFuzzModifier)

 public:
  using TOrdreDBReseauUnitaire::TOrdreDBReseauUnitaire;
  brevanor::TResultat* Traiter() override { return nullptr; }
};

class TOrdreFuzzTableau : public brevanor::TOrdreDBReseauTableau {
  BV_CLASSE(TOrdreFuzzTableau)

 public:
  using TOrdreDBReseauTableau::TOrdreDBReseauTableau;
};

// Its own parameters after the inherited part: a week set, a course list, a placement
// refusal (request and response) and the refusals of a batch (response).
class TOrdreFuzzEmploiDuTemps : public brevanor::TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreFuzzEmploiDuTemps)

 public:
  using TOrdreEmploiDuTemps::TOrdreEmploiDuTemps;
  brevanor::TResultat* Traiter() override { return nullptr; }
  void SerialiserModeRequete(brevanor::IFormatter* f) override {
    TOrdreEmploiDuTemps::SerialiserModeRequete(f);
    brevanor::fluxemploidutemps::EcrireDomaine(f, Domaine);
    EcrireCours(f, Cours);
    EcrireRefusPlacement(f, Placement);
  }
  void DeserialiserModeRequete(brevanor::IFormatter* f) override {
    TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
    brevanor::fluxemploidutemps::LireDomaine(f, Domaine);
    LireCours(f, Cours);
    LireRefusPlacement(f, Placement);
  }
  void SerialiserModeReponse(brevanor::IFormatter* f) override {
    TOrdreEmploiDuTemps::SerialiserModeReponse(f);
    EcrireRefusMultiple(f, Refus);
    EcrireRefusPlacement(f, Placement);
  }
  void DeserialiserModeReponse(brevanor::IFormatter* f) override {
    TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
    LireRefusMultiple(f, Refus);
    LireRefusPlacement(f, Placement);
  }
  brevanor::TypeDomaineHebdomadaire Domaine;
  std::vector<std::uint32_t> Cours;
  brevanor::TypeRefusPlacement Placement;
  brevanor::TypeRefusMultiple Refus;
};

// The courses of the fuzz base: number n has ident 100 + n, for n from 1 to 5.
class TCoursFuzz : public brevanor::ICoursEmploiDuTemps {
 public:
  std::uint32_t GetIdent(std::uint32_t cours) override { return cours >= 1 && cours <= 5 ? 100 + cours : 0; }
  std::uint32_t NumeroDIdent(std::uint32_t ident) override { return ident >= 101 && ident <= 105 ? ident - 100 : 0; }
  bool LireCalendrier(std::uint32_t, std::uint32_t&) override { return false; }
};

struct TMondeOrdres {
  brevanor::TContexteApplication Contexte;
  brevanor::TNetBaseZoK* Base = nullptr;  // owned by the context's factory
  brevanor::TNetQo* Table = nullptr;
  TCoursFuzz Cours;
  std::vector<const brevanor::TClasse*> Classes;  // the order classes, in name order
};

// Made once: the base, its records, this target's orders registered, the classes walked.
inline TMondeOrdres& MondeOrdres() {
  using namespace brevanor;
  static TMondeOrdres* monde = [] {
    auto* m = new TMondeOrdres;
    EnregistrerClasse(TOrdreFuzzCreer::ClasseStatique());
    EnregistrerClasse(TOrdreFuzzModifier::ClasseStatique());
    EnregistrerClasse(TOrdreFuzzTableau::ClasseStatique());
    EnregistrerClasse(TOrdreFuzzEmploiDuTemps::ClasseStatique());
    m->Contexte.DefinirFabrique([](TContexteApplication& c, std::int32_t numero) -> TNetBase* {
      if (numero != 0) return nullptr;
      auto* base = Creer<TNetBaseZoK>(&c, 0, "/brevanor-fuzz/ordres.ZOK");
      base->DeclarerTablesDe(RegistreGenresTables());
      return base;
    });
    m->Base = dynamic_cast<TNetBaseZoK*>(m->Contexte.BaseParNumero(0));
    m->Table = m->Base->DeclarerTable<TNetQoZoK>("DEUX", std::uint32_t{8}, test::RoutinesDeuxNombres(), true);
    for (std::uint32_t v : {10u, 20u, 30u}) {
      test::TArticleDeuxNombres a;
      a.Valeur = v;
      std::uint32_t n = 0;
      (void)m->Table->Creer(&a, n);
    }
    ServicesEmploiDuTemps(m->Contexte, 0).Cours = &m->Cours;
    for (const TClasse* c : ClassesEnregistrees())
      if (c->HeriteDe(TOrdreReseau::ClasseStatique()) && c->PeutCreerVierge()) m->Classes.push_back(c);
    return m;
  }();
  return *monde;
}

// The index of a class in the walk (0xFF when it is not there).
inline unsigned char IndexOrdre(std::string_view nom) {
  const auto& classes = MondeOrdres().Classes;
  for (std::size_t i = 0; i < classes.size() && i < 255; ++i)
    if (classes[i]->Nom() == nom) return static_cast<unsigned char>(i);
  return 0xFF;
}

}  // namespace fuzz
