#pragma once
// A small school built through the orders into the in-memory product base, with the engine
// installed and every course in the extraction; the constraints and the softenings read the
// same limits (a class part reading its class), which a test sets; the violation manager is
// switched on or rebuilt as a run would do it, and its violations are read as lines that do
// not depend on record numbers. Base is the GoogleTest fixture class to derive from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsContraintesEnseignants.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/OutilsViolations.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/ValeursPlacesAssouplies.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/search/PiloteCalcul.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::essai {

template <class Base = ::testing::Test>
class TEcoleViolationsEssai : public Base {
 protected:
  void SetUp() override {
    base = OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "ecole.ZOK");
    contexte.DefinirHorloge([] { return 46000.5; });
    std::string erreur;
    moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
    ASSERT_NE(moteurBase, nullptr) << erreur;
    TDescriptionEcole d = DescriptionPetiteEcole();
    d.PourcentQuinzaines = 0;
    d.PourcentPeres = 0;
    d.ProfesseursIndisponibles = 0;
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    ExtraireTousLesCours(contexte, 0);
    moteurBase->Services().Contraintes = &limites;
    contraintesAssouplissements = moteurBase->Assouplissements()->Source().Contraintes;
    moteurBase->Assouplissements()->Source().Contraintes = &limites;
    limites.ClasseDePartie = [this](std::uint32_t partie) { return moteurBase->Source().ClasseDePartie(partie); };
  }
  void TearDown() override {
    if (moteurBase != nullptr) {
      moteurBase->Services().Contraintes = nullptr;
      moteurBase->Assouplissements()->Source().Contraintes = contraintesAssouplissements;
    }
    LibererMoteurBase(contexte, 0);
  }

  TGestionViolationsBase& Gestion() { return *moteurBase->GestionViolations(); }
  bool Activer(bool actif = true) {
    TValeursPlacesAssouplies valeurs(moteurBase->Etat(), moteurBase->Parametres().Dimensions,
                                     moteurBase->Assouplissements(), &Gestion());
    return Gestion().Activer(actif, valeurs);
  }
  bool Reconstruire() {
    TValeursPlacesAssouplies valeurs(moteurBase->Etat(), moteurBase->Parametres().Dimensions,
                                     moteurBase->Assouplissements(), &Gestion());
    return Gestion().ReconstruireViolations(valeurs);
  }
  // The violations as the manager holds them (those of one resource kind alone when it is given).
  std::vector<std::string> Violations(int genre = -1) { return TexteViolations(Gestion(), genre); }

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TContexteEvaluation* moteurBase = nullptr;
  TEcoleConstruite ecole;
  TContraintesEnseignantsEssai limites;  // the limits the school's rules read
  ISourceContraintes* contraintesAssouplissements = nullptr;
};

}  // namespace brevanor::essai
