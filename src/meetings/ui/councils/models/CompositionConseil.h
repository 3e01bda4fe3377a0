#pragma once
// The composition of new class councils: which teachers take part, asked once for a creation.
// Either the teachers of chosen periods of the classes' shared calendar (the whole team when
// the classes share no calendar of several periods), or the presence of an earlier session's
// councils, keeping or not who was mandatory. The answer fills the creation's parameters.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "meetings/councils/OrdresConseilsDeClasse.h"

namespace brevanor {

class TNetBase;

// A row of the period picker (the first is the whole year).
struct TPeriodeComposition {
  std::uint32_t Periode = 0;
  std::string Libelle;
  std::uint32_t Couleur = 0;
  bool Coche = true;
};

class TModeleCompositionConseil {
 public:
  TModeleCompositionConseil(TNetBase* base, std::vector<std::uint32_t> classes);

  TNetBase* GetBase() const { return Base; }
  // The calendar the classes share when it has several periods; 0 otherwise.
  std::uint32_t Calendrier() const { return CalendrierCommun; }
  // The sessions holding a council of each class, in name order.
  const std::vector<std::uint32_t>& SessionsProposees() const { return Sessions; }
  // The first option's text key ("by period" with a calendar, else "whole team"), and the
  // option chosen at first ("by session" with a calendar).
  const char* CleOptionPeriode() const;
  bool ParPeriode() const { return OptionPeriode; }
  void ChoisirParPeriode(bool parPeriode) { OptionPeriode = parPeriode; }
  std::size_t SessionChoisie = 0;
  bool ConserverCritere = true;

  // The picker: the whole-year row then the calendar's periods. A click on the whole-year row
  // gives every row the opposite of its check; on a period, toggles it and the whole-year row
  // is checked exactly when every period is. Validable with a checked row.
  const std::vector<TPeriodeComposition>& Selecteur() const { return LignesSelecteur; }
  void CliquerLigne(std::size_t ligne);
  bool SelecteurValidable() const;
  // Validated: the periods' checks kept; cancelled: back to the session option.
  void TerminerSelecteur(bool valide);
  const std::vector<TPeriodeComposition>& PeriodesGardees() const { return Gardees; }

  // The creation's parameters of the answer.
  void EcrireParametres(TParamCreationConseil& parametres) const;

 private:
  TNetBase* Base;
  std::vector<std::uint32_t> Classes;
  std::uint32_t CalendrierCommun = 0;
  std::vector<std::uint32_t> Sessions;
  std::vector<TPeriodeComposition> LignesSelecteur, Gardees;
  bool OptionPeriode = true;
};

// Asks the composition (the dialog runs on the model and answers whether it was validated):
// without a qualifying session, nothing is asked and the whole team takes part. False when
// the dialog was cancelled; the parameters then stay as they were.
bool ChoisirCompositionConseils(TNetBase* base, TParamCreationConseil& parametres,
                                const std::function<bool(TModeleCompositionConseil&)>& dialogue);

// The base's classes without a council in the session, in name order.
std::vector<std::uint32_t> ClassesSansConseilDansSession(TNetBase* base, std::uint32_t session);

}  // namespace brevanor
