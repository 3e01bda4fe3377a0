#pragma once
// The parameters context: the page state that the main parameters window and its pages keep
// for the whole run of the program (the face of the hours page, the propagation option, the
// default break places, F, the half-board flags, the calendar change flag, the family the
// family list edits, the pending flag of the parameter list editors, the period of the
// window's timer). One object owned by the application context (made on first use by
// ContexteParametres) or by a test that makes its own; nothing of it is a process-wide variable.
#include <array>
#include <cstdint>

#include "netbase/ContexteApplication.h"
#include "ui/parameters/models/EtatPeriodes.h"

namespace brevanor {

// The faces of the hours page.
enum class TFaceHoraires : std::uint8_t { Ecran = 0, Impression = 1 };

// The family genres the family list edits.
enum : std::uint8_t { GenreFamilleMatieres = 1, GenreFamilleProfesseurs = 2, GenreFamilleClasses = 4, GenreFamilleEleves = 7 };

class TContexteParametres : public TContexteApplication::IExtension {
 public:
  TContexteParametres() = default;
  TContexteParametres(const TContexteParametres&) = delete;
  TContexteParametres& operator=(const TContexteParametres&) = delete;

  // The period of the window's timer that hides the course sheet, in milliseconds.
  static constexpr int IntervalleMinuterie = 300;

  TFaceHoraires FaceHoraires = TFaceHoraires::Ecran;
  bool PropagerHoraires = false;
  // The places the break pages offer by default, morning and afternoon (-1: none).
  std::array<std::int32_t, 2> PlacesRecreationParDefaut{-1, -1};
  // The mid-day page's F (the number of starts offered before the afternoon).
  std::int32_t F = 0;
  // Set by the half-board page once built; cleared at each opening of the window.
  bool DemiPensionPrete = false;
  // A half-board change waits for its updates.
  bool DemiPensionEnAttente = false;
  // Set by the pages whose change needs the updates run when the window hides; cleared once
  // they ran.
  std::uint8_t CalendrierModifie = 0;
  // The family genre the family list edits and its remembered family (0: none).
  std::uint8_t GenreFamille = GenreFamilleMatieres;
  std::uint32_t FamilleMemorisee = 0;
  // The pending flag of the parameter list editors.
  bool EditeursListesEnAttente = false;
  // The periods page's rules: its temporary lists, sort columns, offered alternations and the
  // last boundary change.
  TEtatPeriodes Periodes;
};

// The context's parameters context, made on first use.
TContexteParametres& ContexteParametres(TContexteApplication& contexte);

}  // namespace brevanor
