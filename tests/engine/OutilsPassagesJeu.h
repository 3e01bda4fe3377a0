#pragma once
// A rule set over a source with its current and secondary diagnostics, two rules of a test's
// own in the groups of the resources (3) and of the room groups (4), and its place values;
// and the walk of a school's courses in every mode through it.
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/OutilsEcoleBase.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/ValeursPlaces.h"

namespace brevanor::essai {

struct TEtatDiagnostique {
  TEtatDiagnostique(ISourceCours& source, const TParametresGrilleMoteur& p)
      : Courants(p.Dimensions.NombrePlaces, MotAnnee, &source), Secondaires(p.Dimensions.NombrePlaces, MotAnnee, &source) {
    Etat.DiagnosticsCourants = &Courants;
    Etat.DiagnosticsSecondaires = &Secondaires;
  }
  TEtatEvaluation Etat;
  TDiagnostics Courants, Secondaires;
};

struct TJeuDeuxGroupesEssai : TEtatDiagnostique {
  TJeuDeuxGroupesEssai(ISourceCours& source, const TParametresGrilleMoteur& p, std::unique_ptr<TContrainte> groupe3,
                       std::unique_ptr<TContrainte> groupe4)
      : TEtatDiagnostique(source, p), Jeu(p, source, Etat, false, TypeDiagnostics{}), Valeurs(Etat, p.Dimensions),
        NombrePlaces(p.Dimensions.NombrePlaces) {
    std::vector<std::unique_ptr<TContrainte>> v3, v4;
    v3.push_back(std::move(groupe3));
    v4.push_back(std::move(groupe4));
    Jeu.AjouterGroupe(3, std::move(v3));
    Jeu.AjouterGroupe(4, std::move(v4));
  }
  // Each course in the modes 0 to 4 over the year (the odd ones with diagnostics, one course
  // in seven leaving the next one out) and at one place (mode 5, with diagnostics).
  void PasserCours(std::span<const std::uint32_t> lesCours) {
    for (std::uint32_t cours : lesCours)
      for (std::uint8_t mode = 0; mode <= 5; ++mode) {
        const bool diag = mode % 2 == 1;
        if (mode == 5)
          Jeu.RemplirValeursPlacesALaPlace(cours, MotAnnee, cours % NombrePlaces, Valeurs, {}, diag);
        else
          Jeu.RemplirValeursPlaces(cours, MotAnnee, mode, diag, {}, Valeurs, cours % 7 == 0 ? cours + 1 : 0);
      }
  }
  TJeuDeContraintesCours Jeu;
  TValeursPlaces Valeurs;
  std::uint32_t NombrePlaces;
};

// A school generated from a seed, written into a base and read back through the base's
// source (Ecrite false when a record could not be created).
struct TEcoleGenereeEnBase {
  TEcoleGenereeEnBase(TNetBase* base, std::uint32_t graine, std::uint32_t nombreCours)
      : Ecrite(Ecrire(base, graine, nombreCours)), Source(base) {}
  TEcoleGeneree Generee;
  TCorrespondancesEcole Correspondances;
  bool Ecrite;
  TSourceCoursBase Source;

 private:
  bool Ecrire(TNetBase* base, std::uint32_t graine, std::uint32_t nombreCours) {
    GenererEcole(Generee, graine, nombreCours);
    return EcrireEcoleDansBase(Generee.Ecole, base, Correspondances);
  }
};

}  // namespace brevanor::essai
