#pragma once
// A series of automatic placements, one per combination of the values of the nine placement
// criteria, each from the same state of the base, with the figures of every complete run kept
// in a result file. Runs are independent: they are dealt in the order of the walk of the
// combinations to one or more workers, each working on its own copy of the base (its own
// context, engine state, constraint sets and violation manager); a record is written once
// every earlier one is, so the file is the same whatever the number of workers. An
// interruption stops the workers at their next poll; the file keeps the complete runs that
// precede the first incomplete one, with a count equal to them. The base itself is left as it
// was: tables, options, and no modification stamp.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/search/CriteresMultiCalcul.h"
#include "engine/search/FichierResultats.h"
#include "engine/search/InterfacesCalcul.h"

namespace brevanor {

class TContexteApplication;

// The window of a series, as the run calls it (besides the calculation follow-up, whose
// EstInterrompu is the user's request to stop).
struct ISuiviMultiCalcul : virtual ISuiviCalculPlacement {
  static constexpr TGUID IID = TGUID::Depuis("{3F504D48-FB1A-4046-AAD4-A0B9D5CD54FC}");
  // The run of that number (from 1) is the one now awaited.
  virtual void AfficherNumeroCalcul(std::uint32_t numero) = 0;
  // The current values of the criteria changed.
  virtual void ActualiserCriteres() = 0;
  virtual void AfficherTempsRestant(const std::string& texte) = 0;
  virtual void Rafraichir() = 0;
};

// The values of the nine criteria of one run.
using TCombinaisonCriteres = std::array<std::int32_t, NombreCriteresMultiCalcul>;

// Walks the combinations: criterion 1 outermost, each from its start towards its end by its
// step (downwards when the end is below the start, so that the walk gives as many values as
// NombreValeurs counts); the visitor answers false to stop the walk.
void ParcourirCombinaisons(const TCriteresMultiCalcul& criteres,
                           const std::function<bool(const TCombinaisonCriteres&)>& visiter);

// The estimate of the time left after `commences` runs of `prevus`, from the hundredths of a
// second elapsed: hours with the first character of "WinConstAbreviationHeure" when not 0,
// then the minutes on two digits at least with "WinConstAbreviationMinute"; empty when both
// are 0 (the former estimate stays).
std::string TexteTempsRestant(std::int64_t centiemesEcoules, std::uint32_t prevus, std::uint32_t commences);

// Where one worker runs: a context holding a base of a number with its engine installed, and
// the state every run starts from, taken once and put back before each later run and at the
// end. A workspace is made, used and freed in one thread.
class IEspaceMultiCalcul {
 public:
  virtual ~IEspaceMultiCalcul() = default;
  virtual TContexteApplication& Contexte() = 0;
  virtual std::int32_t Numero() const = 0;
  // Takes the state the runs start from; false when it cannot.
  [[nodiscard]] virtual bool Memoriser() = 0;
  // Puts it back; `garder`: it stays for the next run. False when it cannot.
  [[nodiscard]] virtual bool Restaurer(bool garder) = 0;
};

// A base, its state kept as an in-memory save point of every table with its settings (the
// calculation options as well), the collection of modification stamps held open from the
// memorising to the last restore and then dropped, so that no stamp is written: the
// workspace inside a copy of the base.
std::unique_ptr<IEspaceMultiCalcul> EspaceSurLaBase(TContexteApplication& contexte, std::int32_t numeroBase);

// Installs, on the context of a copy of the base and before its engine starts, what a layer
// above gives an open base (its services); called in the thread of the worker (numbered from
// 0) that will use the copy. False: no copy.
using TPreparationCopieMultiCalcul =
    std::function<bool(TContexteApplication& copie, std::int32_t numero, std::size_t travailleur)>;

// The state of a base taken in its own thread at the start of a series: a copy of every
// record table with its ident counters, the settings (the calculation options among them),
// the weeks shown, and the engine's choices a run reads (its placement preferences,
// calculation and debug options). Copier makes from it, in any thread, a base of the same
// kind in a context of its own, with no file and no journal, its engine installed, as the
// workspace of one worker. The image is only read once taken.
class TImageBaseMultiCalcul {
 public:
  TImageBaseMultiCalcul(TContexteApplication& contexte, std::int32_t numeroBase, TPreparationCopieMultiCalcul preparer = {});
  ~TImageBaseMultiCalcul();
  TImageBaseMultiCalcul(const TImageBaseMultiCalcul&) = delete;
  TImageBaseMultiCalcul& operator=(const TImageBaseMultiCalcul&) = delete;
  // False when the base could not be taken (none, or not of the product's kind).
  bool Prise() const;
  // Nil, with the reason, when the copy cannot be made.
  std::unique_ptr<IEspaceMultiCalcul> Copier(std::size_t travailleur, std::string* erreur = nullptr) const;

 private:
  struct TDonnees;
  std::unique_ptr<TDonnees> Donnees;
};

struct TParametresMultiCalcul {
  // The workers (0: every core, capped by the base's "multicalcul.travailleurs"), never more
  // than the runs. With one, the series runs in the caller's thread.
  std::size_t Travailleurs = 0;
  TPreparationCopieMultiCalcul Preparer;
  // The weeks over which the failed courses are counted.
  TMotSemaines Semaines = MotAnnee;
};

enum class TIssueMultiCalcul : std::uint8_t {
  Termine,          // every run recorded
  Interrompu,       // stopped by the user; the complete runs before the first incomplete one recorded
  TropDeCalculs,    // more combinations than "multicalcul.limite_calculs" (or none): nothing run
  EchecFichier,     // the result file could not be written: the series stopped there
  EchecEspace,      // a workspace could not be made or prepared: the series stopped there
};

struct TBilanMultiCalcul {
  TIssueMultiCalcul Issue = TIssueMultiCalcul::Termine;
  std::uint32_t Prevus = 0;
  std::uint32_t Ecrits = 0;
  std::size_t Travailleurs = 0;
};

// One run in a workspace: the combination written into the options, a fresh engine state, the
// fixed courses taken out of the extraction, the automatic placement driver (run flag 1),
// then the figures of the timetable; none when the follow-up asked to stop during the run.
// The workspace's state is not put back here.
bool ExecuterCalculDeSerie(IEspaceMultiCalcul& espace, const TCriteresMultiCalcul& criteres,
                           const TCombinaisonCriteres& combinaison, ISuiviCalculPlacement* suivi, TMotSemaines semaines,
                           TResultatCalcul& resultat);

// The series over the base of that number: the header from the base and the criteria, then
// one record per complete run, in the order of the walk. Every run works on a copy of the
// base (TImageBaseMultiCalcul), so the base itself is never changed.
TBilanMultiCalcul LancerMultiCalcul(TContexteApplication& contexte, std::int32_t numeroBase,
                                    const TEmplacementResultats& ou, TCriteresMultiCalcul& criteres,
                                    ISuiviMultiCalcul* suivi, const TParametresMultiCalcul& parametres = {});

}  // namespace brevanor
